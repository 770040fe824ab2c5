// Delayed calls, timed sequences and the time scale.
#include "TestWorld.h"

using engine::SceneObject;

namespace {
// One object with both behaviours, so a test can follow a delayed call and a sequence side by
// side. The 0.5 s delay is 25 frames of 0.02 s.
const char* k_one = R"(scene: S
objects:
  - name: A
    components: [{behaviour: Recorder, fields: {id: a, delay: 0.5}}, {behaviour: Sequencer}]
)";
}

TEST(DelayedCalls, RunOnceAtTheFirstFrameThatReachesTheirTime) {
  TestWorld w;
  w.scene(k_one);
  auto& e = w.start("S");
  auto* r = e.find("A")->get<Recorder>();
  r->Later();  // 0.5 s at 0.02 s a frame: the 25th frame
  // 24 frames make 0.48 s, just short of the delay.
  w.frames(24);
  EXPECT_EQ(r->calls, 0);
  w.frames(1);
  EXPECT_EQ(r->calls, 1);
  // Another full second, twice the delay, would show a call that repeats.
  w.frames(50);
  EXPECT_EQ(r->calls, 1);
}

TEST(DelayedCalls, RunOnDisabledAndInactiveObjectsButNotDestroyedOnes) {
  TestWorld w;
  w.scene(k_one);
  auto& e = w.start("S");
  SceneObject* a = e.find("A");
  auto* r = a->get<Recorder>();
  r->Later();
  r->set_enabled(false);
  // 30 frames are 0.6 s, enough to pass the 0.5 s delay with the Recorder disabled the whole time.
  w.frames(30);
  EXPECT_EQ(r->calls, 1);
  r->Later();
  a->set_active(false);
  w.frames(30);
  EXPECT_EQ(r->calls, 2);
  a->set_active(true);
  r->Later();
  r->Later();  // several may be pending
  EXPECT_TRUE(r->is_invoking("Call"));
  e.destroy(*a);
  std::size_t from = e.log().size();
  // 0.8 s, so both pending calls would have come due had the object lived.
  w.frames(40);
  EXPECT_TRUE(w.lines("a call", from).empty());
}

TEST(DelayedCalls, UnknownOperationIsLoggedNotRun) {
  TestWorld w;
  w.scene(k_one);
  auto& e = w.start("S");
  e.find("A")->get<Recorder>()->invoke("NoSuchThing", 0);
  EXPECT_EQ(e.log().error_count(), 1u);
  EXPECT_TRUE(e.log().contains("NoSuchThing"));
}

TEST(TimeScale, ZeroHoldsDelayedCallsSequencesAndTheClock) {
  TestWorld w;
  w.scene(k_one);
  auto& e = w.start("S");
  auto* r = e.find("A")->get<Recorder>();
  auto* s = e.find("A")->get<Sequencer>();
  s->wait = 0.2f;
  s->handle = s->start_sequence(s->run());
  r->Later();
  // Uses up 0.1 s of both the 0.5 s delay and the 0.2 s wait before time is held.
  w.frames(5);  // 0.1 s
  e.set_time_scale(0);
  w.frames(100);
  EXPECT_EQ(r->calls, 0);
  EXPECT_EQ(s->steps, 0);
  EXPECT_NEAR(e.time().clock, 0.1, 1e-5);
  EXPECT_FLOAT_EQ(e.time().delta, 0);
  // The unscaled clock keeps running: 105 frames of 0.02 s come to 2.1 s.
  EXPECT_GT(e.time().unscaled_clock, 2.0);
  e.set_time_scale(1);
  // 20 frames add 0.4 s to the 0.1 s already counted. The call comes due at 0.5 s, and the
  // sequence has stepped at 0.2 s and 0.4 s.
  w.frames(20);  // to 0.5 s
  EXPECT_EQ(r->calls, 1);
  EXPECT_EQ(s->steps, 2);
}

TEST(Sequences, StopOnDeactivationAndOnlyWithTheirOwnHandle) {
  TestWorld w;
  w.scene(R"(scene: S
objects:
  - name: A
    components: [{behaviour: Sequencer, fields: {wait: 0.1}}]
  - name: B
    components: [{behaviour: Sequencer, fields: {wait: 0.1}}]
)");
  auto& e = w.start("S");
  auto* a = e.find("A")->get<Sequencer>();
  auto* b = e.find("B")->get<Sequencer>();
  a->handle = a->start_sequence(a->run());
  b->handle = b->start_sequence(b->run());
  // Five frames are one 0.1 s wait, so each block of five frames is worth one step.
  w.frames(5);
  EXPECT_EQ(a->steps, 1);
  // B's handle means nothing to A.
  a->stop_sequence(b->handle);
  w.frames(5);
  EXPECT_EQ(a->steps, 2);
  EXPECT_EQ(b->steps, 2);
  // Its own handle stops it.
  b->stop_sequence(b->handle);
  w.frames(10);
  EXPECT_EQ(b->steps, 2);
  EXPECT_EQ(a->steps, 4);
  // Deactivation stops it for good: reactivating does not resume it.
  SceneObject* a_obj = e.find("A");
  a_obj->set_active(false);
  w.frames(10);
  a_obj->set_active(true);
  w.frames(10);
  EXPECT_EQ(a->steps, 4);
  // Both are gone: B's was stopped through its handle, A's ended when its object was deactivated.
  EXPECT_EQ(e.running_sequences(), 0u);
  // Disabling the behaviour alone does not stop a sequence.
  a->handle = a->start_sequence(a->run());
  a->set_enabled(false);
  w.frames(5);
  EXPECT_EQ(a->steps, 5);
}

TEST(Sequences, RunToTheFirstWaitAtStartAndAwaitChildren) {
  TestWorld w;
  w.scene(k_one);
  auto& e = w.start("S");
  auto* s = e.find("A")->get<Sequencer>();
  std::size_t from = e.log().size();
  s->start_sequence(s->parent());
  // Checked before any frame runs: starting a sequence executes its body at once, up to the first
  // wait.
  EXPECT_EQ(w.lines("", from), (std::vector<std::string>{"parent start"}));
  w.frames(1);
  // The parent goes on in the same frame in which its child finishes, with no extra frame between
  // them.
  EXPECT_EQ(w.lines("parent", from), (std::vector<std::string>{"parent start", "parent after child"}));
  EXPECT_EQ(w.lines("child", from).size(), 1u);
  EXPECT_EQ(e.running_sequences(), 0u);
  // An inactive object cannot start one.
  e.find("A")->set_active(false);
  // The refused start shows in the returned handle, which tests false.
  EXPECT_FALSE(s->start_sequence(s->run()));
}
