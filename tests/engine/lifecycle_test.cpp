// When each hook runs: the frame order, creation and first frames for
// loaded, spawned and later-activated objects, enabling and disabling.
#include "TestWorld.h"

using Lines = std::vector<std::string>;
using engine::SceneObject;

// The log is the record of order: Recorder writes a line from each hook, and the test compares
// whole lists, so an extra or missing call fails as well as a misplaced one.
TEST(Lifecycle, FrameOrderFollowsPhasesAndExecutionOrder) {
  TestWorld w;
  w.scene(R"(scene: S
objects:
  - name: A
    components: [{behaviour: Recorder, fields: {id: a}}]
  - name: B
    components: [{behaviour: Recorder, fields: {id: b}}, {behaviour: Early}]
)");
  auto& e = w.start("S");
  // Each object is created and enabled before the next one is created.
  EXPECT_EQ(w.lines(), (Lines{"a create", "a enable", "b create", "b enable"}));
  // A delayed call made before the frame runs after every on_frame.
  e.find("A")->get<Recorder>()->delay = 0;
  e.find("A")->get<Recorder>()->Later();
  // Remembers where the log stands, so that the lines asked for from here on leave out those of
  // creation.
  std::size_t from = e.log().size();
  w.frames(1);
  // Each phase finishes for all objects before the next begins. Early comes before A's on_frame
  // although it is the last component of the last object, so its execution order outranks its
  // place in the scene.
  EXPECT_EQ(w.lines("", from), (Lines{"a first", "b first", "early frame", "a frame", "b frame", "a call", "a after",
                                      "b after", "a overlay", "b overlay"}));
  from = e.log().size();
  w.frames(1);
  // First frames and the delayed call happen once, so both are missing from the second frame.
  EXPECT_EQ(w.lines("", from), (Lines{"early frame", "a frame", "b frame", "a after", "b after", "a overlay", "b overlay"}));
}

// Follows four objects that come to life in different ways: loaded active, loaded inactive,
// spawned active and spawned inactive. In each case creation waits until the object is active, and
// the first frame comes with the next step.
TEST(Lifecycle, CreateAndFirstFrameForLoadedSpawnedAndLaterActivated) {
  TestWorld w;
  w.templ(R"(template: Props/Live
object:
  name: Live
  components: [{behaviour: Recorder, fields: {id: live}}]
)");
  w.templ(R"(template: Props/Asleep
object:
  name: Asleep
  active: false
  components: [{behaviour: Recorder, fields: {id: asleep}}]
)");
  w.scene(R"(scene: S
objects:
  - name: Loaded
    components: [{behaviour: Recorder, fields: {id: loaded}}]
  - name: Hidden
    active: false
    components: [{behaviour: Recorder, fields: {id: hidden}}]
)");
  auto& e = w.start("S");
  EXPECT_EQ(w.lines(), (Lines{"loaded create", "loaded enable"}));  // the inactive one sleeps

  // Spawned active: created at once, first frame at the next frame.
  std::size_t from = e.log().size();
  e.spawn("Props/Live");
  EXPECT_EQ(w.lines("live", from), (Lines{"live create", "live enable"}));
  // Spawned inactive: nothing until it is activated.
  SceneObject* asleep = e.spawn("Props/Asleep");
  ASSERT_NE(asleep, nullptr);
  EXPECT_TRUE(w.lines("asleep", from).empty());
  w.frames(1);
  EXPECT_EQ(w.lines("live", from), (Lines{"live create", "live enable", "live first", "live frame", "live after", "live overlay"}));
  EXPECT_TRUE(w.lines("asleep", from).empty());
  EXPECT_TRUE(w.lines("hidden", from).empty());

  from = e.log().size();
  asleep->set_active(true);
  // A plain find skips inactive objects, so this one needs the other lookup.
  e.find_including_inactive("Hidden")->set_active(true);
  EXPECT_EQ(w.lines("asleep", from), (Lines{"asleep create", "asleep enable"}));
  EXPECT_EQ(w.lines("hidden", from), (Lines{"hidden create", "hidden enable"}));
  w.frames(1);
  EXPECT_EQ(w.lines("hidden", from).at(2), "hidden first");

  // Deactivation and reactivation: disable and enable, never a second create or first frame.
  from = e.log().size();
  asleep->set_active(false);
  w.frames(1);
  asleep->set_active(true);
  w.frames(1);
  // The frame run while the object was inactive adds nothing between disable and enable.
  EXPECT_EQ(w.lines("asleep", from), (Lines{"asleep disable", "asleep enable", "asleep frame", "asleep after", "asleep overlay"}));
}

// Creation depends on the object being active, the enable hook and frames on the behaviour being
// enabled. The first frame is put off, not lost: it comes after the behaviour is switched on, two
// frames later.
TEST(Lifecycle, DisabledBehaviourIsCreatedButGetsNoFrames) {
  TestWorld w;
  w.scene(R"(scene: S
objects:
  - name: A
    components: [{behaviour: Recorder, enabled: false, fields: {id: a}}]
)");
  auto& e = w.start("S");
  w.frames(2);
  EXPECT_EQ(w.lines(), (Lines{"a create"}));
  auto* r = e.find("A")->get<Recorder>();
  r->set_enabled(true);
  w.frames(1);
  EXPECT_EQ(w.lines(), (Lines{"a create", "a enable", "a first", "a frame", "a after", "a overlay"}));
  r->set_enabled(false);
  // Checked with no frame in between, so the disable hook has to run within set_enabled itself.
  EXPECT_EQ(w.lines().back(), "a disable");
}

TEST(Lifecycle, ParentDeactivationReachesChildren) {
  TestWorld w;
  w.scene(R"(scene: S
objects:
  - name: P
    children:
      - name: C
        components: [{behaviour: Recorder, fields: {id: c}}]
)");
  auto& e = w.start("S");
  SceneObject* c = e.find("P/C");
  ASSERT_NE(c, nullptr);
  e.find("P")->set_active(false);
  // The child's own flag is untouched; only its state in the hierarchy changes, which lets it
  // return with its parent.
  EXPECT_TRUE(c->active_self());
  EXPECT_FALSE(c->active_in_hierarchy());
  EXPECT_EQ(e.find("P/C"), nullptr);
  EXPECT_EQ(w.lines().back(), "c disable");
}

// An object destroyed the ordinary way lives through the rest of the frame, with its hooks, and
// gets disable and destroy at the end. The immediate form removes it before the call returns.
TEST(Lifecycle, DestroyAtEndOfFrameAndImmediately) {
  TestWorld w;
  w.scene(R"(scene: S
objects:
  - name: A
    components: [{behaviour: Recorder, fields: {id: a}}]
  - name: B
    components: [{behaviour: Recorder, fields: {id: b}}]
)");
  auto& e = w.start("S");
  w.frames(1);
  e.destroy(*e.find("A"));
  EXPECT_NE(e.find("A"), nullptr);  // still here until the frame ends
  std::size_t from = e.log().size();
  w.frames(1);
  EXPECT_EQ(w.lines("a", from), (Lines{"a frame", "a after", "a overlay", "a disable", "a destroy"}));
  EXPECT_EQ(e.find("A"), nullptr);

  e.destroy_immediate(*e.find("B"));
  EXPECT_EQ(e.find("B"), nullptr);
  // Taken after the removal, so B's own disable and destroy lines are not counted; what is checked
  // is that no hook runs later.
  from = e.log().size();
  w.frames(1);
  EXPECT_TRUE(w.lines("b", from).empty());
  EXPECT_EQ(e.object_count(), 0u);
}

namespace {
// Throws from the hook it is told to; counts its frames otherwise.
class Faulty : public engine::Behaviour {
 public:
  // Empty by default, which matches no hook; the test sets it after adding the behaviour and
  // before the first frame.
  std::string failIn;
  int frames = 0;
  // Throws only if the calling hook is the chosen one, and puts the hook's name in the text, so
  // the log shows which one failed.
  void fail(const char* hook) {
    if (failIn == hook) throw std::runtime_error("broken " + failIn);
  }
  void on_first_frame() override { fail("on_first_frame"); }
  void on_frame() override {
    fail("on_frame");
    ++frames;
  }
  void on_after_frame() override { fail("on_after_frame"); }
};

// Made in code without registration: its after-frame and overlay hooks still run.
class Unlisted : public engine::Behaviour {
 public:
  int after = 0, overlay = 0;
  void on_after_frame() override { ++after; }
  void on_draw_overlay() override { ++overlay; }
};
}  // namespace

// Bad stands before Good in the scene, so an exception that ended the phase would cost Good its
// frames. Each hook gets a fresh world, which keeps the error counts apart.
TEST(Lifecycle, AHookThatThrowsIsLoggedAndSwitchedOffAndTheFrameGoesOn) {
  for (const char* hook : {"on_first_frame", "on_frame", "on_after_frame"}) {
    TestWorld w;
    w.scene("scene: S\nobjects:\n  - name: Bad\n  - name: Good\n    components: [{behaviour: Recorder, fields: {id: good}}]\n");
    auto& e = w.start("S");
    auto& bad = e.find("Bad")->add<Faulty>();
    bad.failIn = hook;
    w.frames(3);
    EXPECT_FALSE(bad.enabled()) << hook;
    auto errors = w.lines("error: ");
    // Three frames but one error: after the first throw the behaviour is disabled and its hook is
    // not called again.
    ASSERT_EQ(errors.size(), 1u) << hook;
    EXPECT_NE(errors[0].find(std::string("on Bad: ") + hook + " threw \"broken " + hook + "\""), std::string::npos)
        << errors[0];
    // The other behaviour ran every frame.
    EXPECT_EQ(w.lines("good frame").size(), 3u) << hook;
  }
}

TEST(Lifecycle, AnUnregisteredBehaviourGetsEveryHookItOverrides) {
  TestWorld w;
  w.scene("scene: S\nobjects:\n  - name: A\n");
  auto& e = w.start("S");
  auto& u = e.find("A")->add<Unlisted>();
  w.frames(2);
  // Two frames give 2, so the hooks run from the very first frame after the behaviour is added.
  EXPECT_EQ(u.after, 2);
  EXPECT_EQ(u.overlay, 2);
}
