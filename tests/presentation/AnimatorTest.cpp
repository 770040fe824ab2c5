/*
 * Steps an Animator through simulated frames and compares what it did with times worked out by
 * hand. Evidence comes from several places: the calls the Probe records with their clock and
 * argument, the pose and active flag of the child objects, and the log or content errors. The
 * Probe sits on the same object as the Animator, which is where clip events look for their
 * operation. Tests that share the Rig scene load it into a Stage of their own, so parameters and
 * clip positions do not carry over between them.
 */
#include <cmath>

#include "PresentationFixture.h"
#include "engine/anim/Animator.h"

using engine::Animator;
using test::Probe;
using test::Stage;

namespace {

// The conditions come in three forms: start, a parameter name, and a negated name. The keys of
// Descent stand out of time order (0, 2, 1) and on two paths, and with no length given the clip
// ends at its last key, 2 s. Wobble loops, so it has to state a length.
const char* k_scene = R"(scene: Anim
objects:
  - name: Rig
    components:
      - behaviour: Probe
      - animator:
          bools: [GoDown]
          triggers: [Shake]
          clips:
            - name: Intro
              when: start
              events: [{time: 1.0, op: Ping}]
            - name: Descent
              when: GoDown
              keys:
                - {time: 0, path: Cam, position: [0, 2, 0], rotation: [0, 0, 0]}
                - {time: 2, path: Cam, position: [0, 0, 0], rotation: [0, 90, 0]}
                - {time: 1, path: Cam/Flash, active: true}
              events: [{time: 0.5, op: Amount, arg: 0.25}]
            - name: Up
              when: "!GoDown"
              events: [{time: 0, op: Pong}]
            - name: Wobble
              when: Shake
              loop: true
              length: 0.5
              events: [{time: 0.25, op: Flag, arg: true}]
    children:
      - name: Cam
        children:
          - {name: Flash, active: false}
)";

TEST(Animator, EventCallsItsOperationAtItsTimeAndNotBefore) {
  Stage r;
  r.load(k_scene);
  auto& probe = r.get<Probe>("Rig");
  // 1/64 s frames add up exactly: the event at 1.0 s is due on frame 64.
  r.frames(63, 1.f / 64);
  EXPECT_EQ(probe.count("Ping"), 0);
  r.frames(1, 1.f / 64);
  ASSERT_EQ(probe.count("Ping"), 1);
  EXPECT_DOUBLE_EQ(probe.calls[0].clock, 1.0);
  // 184 frames in all, or 2.875 s, far enough past 1.0 s to show a repeat if there were one.
  r.frames(120, 1.f / 64);
  EXPECT_EQ(probe.count("Ping"), 1) << "a clip that does not loop fires each event once";
  EXPECT_FALSE(r.get<Animator>("Rig").is_playing("Intro"));
}

TEST(Animator, ParameterStartsClipThatMovesKeysAndStopsWhenFalse) {
  Stage r;
  r.load(k_scene);
  auto& anim = r.get<Animator>("Rig");
  auto& probe = r.get<Probe>("Rig");
  auto& cam = r.obj("Rig/Cam");
  r.frames(10);
  EXPECT_FALSE(anim.is_playing("Descent"));
  EXPECT_EQ(cam.local_position(), engine::Vec3(0, 0, 0)) << "nothing moves before the parameter is set";

  // No frame runs before the next checks, so set_bool itself has to start the clip and apply the
  // key at time 0.
  anim.set_bool("GoDown", true);
  EXPECT_TRUE(anim.is_playing("Descent"));
  EXPECT_NEAR(cam.local_position().y, 2, 1e-5) << "the first key applies when the clip starts";
  // Halfway from y 2 to 0 is 1, and halfway from 0 to 90 degrees is 45. The Flash key at 1 s falls
  // due on this same last frame.
  r.frames(64, 1.f / 64);  // 1 s in: halfway between the keys
  EXPECT_NEAR(cam.local_position().y, 1, 1e-4);
  EXPECT_NEAR(cam.local_euler_angles().y, 45, 0.1);
  EXPECT_TRUE(r.obj("Rig/Cam/Flash").active_self()) << "the active key at 1 s has switched the child on";
  ASSERT_EQ(probe.count("Amount"), 1);
  for (auto& c : probe.calls)
    if (c.op == "Amount") {
      EXPECT_EQ(c.arg.number(), 0.25);
    }

  anim.set_bool("GoDown", false);
  EXPECT_FALSE(anim.is_playing("Descent"));
  r.frames(2);
  EXPECT_NEAR(cam.local_position().y, 1, 1e-3) << "a stopped clip holds its pose";
  // GoDown was already false during the first ten frames, yet just one Pong is expected: the
  // negated condition starts its clip when the parameter changes to false, not because it is false
  // at load.
  EXPECT_EQ(probe.count("Pong"), 1) << "the clip on !GoDown started and fired its event at 0";

  anim.set_bool("GoDown", true);
  anim.set_bool("GoDown", true);  // no change: no restart
  // 128 / 64 = 2 s, the time of the last key, so the clip starts from its beginning again and ends
  // on the final frame.
  r.frames(128, 1.f / 64);
  EXPECT_NEAR(cam.local_position().y, 0, 1e-5);
  EXPECT_FALSE(anim.is_playing("Descent"));
  EXPECT_TRUE(anim.get_bool("GoDown")) << "the parameter keeps its value after the clip ends";
}

TEST(Animator, TriggerStartsLoopingClipAndIsConsumed) {
  Stage r;
  r.load(k_scene);
  auto& anim = r.get<Animator>("Rig");
  auto& probe = r.get<Probe>("Rig");
  anim.set_trigger("Shake");
  EXPECT_FALSE(anim.get_bool("Shake")) << "the clip took the trigger";
  // The event falls at 0.25 s and 0.75 s of this one second.
  r.frames(64, 1.f / 64);  // two passes of 0.5 s
  EXPECT_EQ(probe.count("Flag"), 2);
  // From 1.0 s the frame reaches 1.6 s. It passes the event at 1.25 s and the loop end at 1.5 s,
  // while the next event waits until 1.75 s, so exactly one more call is due.
  r.frames(1, 0.6f);  // one long frame crossing the event and the loop end
  EXPECT_EQ(probe.count("Flag"), 3);
  EXPECT_TRUE(anim.is_playing("Wobble"));
}

TEST(Animator, TimeScaleZeroHoldsClipsAndInactiveObjectRestartsThemOnActivation) {
  Stage r;
  r.load(k_scene);
  auto& probe = r.get<Probe>("Rig");
  r.frames(32, 1.f / 64);
  r.engine->set_time_scale(0);
  r.frames(100, 1.f / 64);
  EXPECT_EQ(probe.count("Ping"), 0);
  r.engine->set_time_scale(1);
  r.obj("Rig").set_active(false);
  r.obj("Rig").set_active(true);  // the start clip begins again
  // Half a second had played before the hold. Had the clip resumed instead of restarting, Ping
  // would come after 32 of these frames; silence through 63 proves the restart.
  r.frames(63, 1.f / 64);
  EXPECT_EQ(probe.count("Ping"), 0);
  r.frames(1, 1.f / 64);
  EXPECT_EQ(probe.count("Ping"), 1);
}

TEST(Animator, ClipErrorsAreReportedWithFileAndLine) {
  Stage r;
  struct Case {
    const char* clip;
    const char* expect;
  } cases[] = {
      {"{name: A, keys: [{time: 1}]}", "sets nothing"},
      {"{name: A, events: [{time: 1}]}", "expected the key \"op\""},
      {"{name: A, loop: true}", "looping clip needs a length"},
      {"{name: A, keys: [{time: 0, colour: [1, 2, 3]}]}", "unknown key \"colour\""},
      {"{when: GoDown}", "expected the key \"name\""},
  };
  for (auto& c : cases) {
    std::string errs = r.errors_of(std::string("scene: Bad\nobjects:\n  - name: A\n    components:\n      - animator:\n          clips:\n            - ") +
                                   c.clip + "\n");
    EXPECT_NE(errs.find(c.expect), std::string::npos) << c.clip << " gave: " << errs;
    EXPECT_NE(errs.find("bad.yaml:7"), std::string::npos) << errs;
  }
}

TEST(Animator, MissingOperationOrChildIsLoggedWhenTheSceneLoads) {
  Stage r;
  r.load(R"(scene: A
objects:
  - name: Rig
    components:
      - behaviour: Probe
      - animator:
          clips:
            - {name: C, when: start, events: [{time: 0.1, op: Nope}], keys: [{time: 0, path: Ghost, scale: [1, 1, 1]}]}
)");
  // Stage::load asserts that the text was accepted, so these two are no content errors: the names
  // are looked up against the loaded objects and a miss is only logged.
  EXPECT_TRUE(r.logged("no behaviour on the object has an operation \"Nope\""));
  EXPECT_TRUE(r.logged("no child object at \"Ghost\""));
  r.frames(30);  // and nothing breaks when the clip runs
}

TEST(Animator, UndeclaredParameterIsAddedWithAWarning) {
  Stage r;
  r.load(k_scene);
  auto& anim = r.get<Animator>("Rig");
  // The scene declares only GoDown and Shake. The unknown names are still stored and read back,
  // and the log carries the warning.
  anim.set_float("Speed", 2.5f);
  anim.set_integer("Stage", 3);
  EXPECT_FLOAT_EQ(anim.get_float("Speed"), 2.5f);
  EXPECT_EQ(anim.get_integer("Stage"), 3);
  EXPECT_TRUE(r.logged("has no parameter \"Speed\""));
}

}  // namespace
