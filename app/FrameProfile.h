#pragma once
// `nightshift run --profile`: the run's frames timed phase by phase (the
// engine's frame timing, off unless asked for), summed over the run and
// printed when it ends.
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "engine/core/FrameTimes.h"
#include "engine/core/System.h"

namespace engine {
class Engine;
}

namespace app {

class FrameProfile {
 public:
  // Switches the run's frame timing on and adds a system that sums each
  // frame's phases as the next one starts.
  void attach(engine::Engine& e);
  // The last frame's phases, once the run is over.
  void finish(const engine::Engine& e);
  void print(std::FILE* out) const;

 private:
  class Collector;
  void add(const engine::FrameTimes& t);
  std::array<double, engine::k_frame_phase_count> seconds_{};
  std::uint64_t frames_ = 0;
};

}  // namespace app
