// While timing is on, the engine times each phase of its frame and each
// system's share: work done in a phase shows in that phase (and in the
// system that did it). Off, nothing is timed.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

using engine::FramePhase;

namespace {

// Sleeps for a set time in one phase of the frame.
class Busy : public engine::System {
 public:
  Busy(FramePhase phase, int ms) : phase_(phase), ms_(ms) {}
  void physics_phase(engine::Engine&, float) override { work(FramePhase::Physics); }
  void update_phase(engine::Engine&, float) override { work(FramePhase::Updates); }

 private:
  void work(FramePhase p) const {
    if (p == phase_) std::this_thread::sleep_for(std::chrono::milliseconds(ms_));
  }
  FramePhase phase_;
  int ms_;
};

TEST(FrameTimes, EachPhaseAndSystemGetsItsOwnTime) {
  engine::Registry registry;
  engine::Engine e(registry, nullptr);
  e.add_system(std::make_unique<Busy>(FramePhase::Physics, 6));
  e.add_system(std::make_unique<Busy>(FramePhase::Updates, 3));

  e.step(1.0f / 60);
  const engine::FrameTimes& t = e.frame_times();
  ASSERT_EQ(t.system.size(), 2u);
  EXPECT_EQ(t.total(), 0.0) << "no timing unless asked for";
  EXPECT_EQ(t.system[0], 0.0);

  // Each system's time (all its calls in the frame) lies within the phase
  // it worked in, give or take its other calls. Those take microseconds,
  // but on a loaded machine a thread can be preempted inside one for a
  // scheduler slice or two, so 2 ms is allowed: still well under the 3 ms
  // and 6 ms a system mixed up with the other, or summed over two frames,
  // would add.
  constexpr double k_other_calls = 0.002;
  e.set_system_timing(true);
  e.step(1.0f / 60);
  EXPECT_GE(t.of(FramePhase::Physics), 0.006);
  EXPECT_GE(t.of(FramePhase::Updates), 0.003);
  EXPECT_GE(t.total(), 0.009);
  EXPECT_GE(t.system[0], 0.006);
  EXPECT_LE(t.system[0], t.of(FramePhase::Physics) + k_other_calls);
  EXPECT_GE(t.system[1], 0.003);
  EXPECT_LE(t.system[1], t.of(FramePhase::Updates) + k_other_calls);
  // The last frame's figures, not a sum over frames.
  e.step(1.0f / 60);
  EXPECT_LE(t.system[0], t.of(FramePhase::Physics) + k_other_calls);
  // Switched off (the inspector closed), the figures go back to zero.
  e.set_system_timing(false);
  e.step(1.0f / 60);
  EXPECT_EQ(t.total(), 0.0);
}

}  // namespace
