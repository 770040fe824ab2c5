/*
 * Adds up the engine's time per frame phase over a run and prints totals and averages. attach()
 * adds a system that takes the previous frame's times whenever a new frame starts, so the last
 * frame is still missing when the run ends; finish() adds it, and belongs before print().
 */
#include "app/FrameProfile.h"

#include "engine/core/Engine.h"

namespace app {

class FrameProfile::Collector : public engine::System {
 public:
  // Holds a reference, so the profile must outlive the engine's use of this system.
  explicit Collector(FrameProfile& profile) : profile_(profile) {}
  // The frame before this one is over: its phases are all in.
  void frame_start(engine::Engine& e) override {
    if (e.time().frame > 0) profile_.add(e.frame_times());
  }

 private:
  FrameProfile& profile_;
};

void FrameProfile::attach(engine::Engine& e) {
  e.set_system_timing(true);
  e.add_system(std::make_unique<Collector>(*this));
}

void FrameProfile::finish(const engine::Engine& e) {
  if (e.time().frame > 0) add(e.frame_times());
}

void FrameProfile::add(const engine::FrameTimes& t) {
  for (std::size_t p = 0; p < t.phase.size(); ++p) seconds_[p] += t.phase[p];
  ++frames_;
}

void FrameProfile::print(std::FILE* out) const {
  double total = 0;
  for (double s : seconds_) total += s;
  // With no frames counted the averages print as 0 instead of dividing by zero; 0.5 s over 100
  // frames gives 500 ms and 5000 us a frame.
  std::fprintf(out, "profile: %llu frames, %.3f ms of engine steps (%.2f us a frame)\n",
               static_cast<unsigned long long>(frames_), total * 1e3, frames_ ? total * 1e6 / double(frames_) : 0.0);
  for (std::size_t p = 0; p < seconds_.size(); ++p)
    std::fprintf(out, "  %-14s %10.3f ms %8.2f us a frame %5.1f %%\n", engine::frame_phase_name(engine::FramePhase(p)),
                 seconds_[p] * 1e3, frames_ ? seconds_[p] * 1e6 / double(frames_) : 0.0,
                 total > 0 ? 100 * seconds_[p] / total : 0.0);
}

}  // namespace app
