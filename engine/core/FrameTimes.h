#pragma once
// How long each phase of the last frame took (Engine::frame_times()), read
// by the desktop inspector and by `nightshift run --profile`. Measured only
// while timing is switched on (Engine::set_system_timing): then a phase
// costs one read of the steady clock, and each system's share of the phases
// it takes part in one more per system and phase, so physics and
// navigation, both in the physics phase, show apart. Nothing is allocated
// per frame; with timing off the clock is not read at all.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

enum class FramePhase : std::uint8_t {
  Input,       // input sampled, platform events delivered (systems' frame_start)
  Physics,     // the physics phase of every system (physics, navigation)
  Pointer,     // pointer events on colliders and UI
  Behaviours,  // on_first_frame and on_frame
  Delayed,     // delayed calls and sequences
  Updates,     // animation, audio, particles, render data (systems' update_phase)
  AfterFrame,  // on_after_frame
  Overlay,     // on_draw_overlay and the systems' overlay phase
  EndOfFrame,  // queued destructions and a requested scene load
  Count
};
inline constexpr std::size_t k_frame_phase_count = static_cast<std::size_t>(FramePhase::Count);

// "input", "physics", ... as the inspector shows them.
const char* frame_phase_name(FramePhase p);

struct FrameTimes {
  using Clock = std::chrono::steady_clock;

  // Seconds spent in each phase of the last frame.
  std::array<double, k_frame_phase_count> phase{};
  // Seconds each system spent in the last frame, by the order systems were
  // added (Engine::systems()); zero while timing is off, as are the phases.
  std::vector<double> system;
  bool system_timing = false;

  double total() const {
    double t = 0;
    for (double s : phase) t += s;
    return t;
  }
  double of(FramePhase p) const { return phase[static_cast<std::size_t>(p)]; }
};

}  // namespace engine
