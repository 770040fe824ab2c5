// Scene loads, keep-alive objects, finding, templates and class-wide records.
#include "TestWorld.h"

using engine::SceneObject;
using Lines = std::vector<std::string>;

namespace {
// Registers the two scenes but starts neither. Front is the keep-alive object, so loading Second
// should remove Loader and leave Front. Each id becomes the first word of that Recorder's log
// lines, which the tests match on.
void two_scenes(TestWorld& w) {
  w.scene(R"(scene: First
objects:
  - name: Front
    keep_alive: true
    components: [{behaviour: Recorder, fields: {id: front}}]
  - name: Loader
    tag: Player
    components: [{behaviour: Recorder, fields: {id: loader}}]
)");
  w.scene(R"(scene: Second
objects:
  - name: Arrived
    components: [{behaviour: Recorder, fields: {id: arrived}}]
)");
}
}  // namespace

TEST(Scenes, LoadHappensAtTheEndOfTheFrameAndKeepsKeepAliveObjects) {
  TestWorld w;
  two_scenes(w);
  auto& e = w.start("First");
  w.frames(1);
  // Valid only until the load takes effect: the frame that ends with the new scene also destroys
  // Loader.
  auto* loader = e.find("Loader")->get<Recorder>();
  SceneObject* front = e.find("Front");
  // Marks the end of the log so that later checks see only lines written after this point, not
  // those from the start of First.
  std::size_t from = e.log().size();
  loader->Load("Second");
  loader->Load("Second");  // asked twice in one frame: loaded once
  EXPECT_EQ(e.scene_name(), "First");
  w.frames(1);
  EXPECT_EQ(e.scene_name(), "Second");
  // Starting First counts as one load, and the two requests for Second together add one more.
  EXPECT_EQ(e.scene_loads(), 2u);
  // The rest of the frame ran in the old scene, then it went.
  EXPECT_EQ(w.lines("loader", from), (Lines{"loader frame", "loader after", "loader overlay", "loader disable", "loader destroy"}));
  // The new scene's objects are created and enabled within the loading frame, but their
  // first-frame call waits for the next one, as the last check shows.
  EXPECT_EQ(w.lines("arrived", from), (Lines{"arrived create", "arrived enable"}));
  // The kept object is the same one, not made again.
  EXPECT_EQ(e.find("Front"), front);
  EXPECT_TRUE(w.lines("front create", from).empty());
  EXPECT_TRUE(w.lines("front destroy", from).empty());
  EXPECT_EQ(e.find("Loader"), nullptr);
  w.frames(1);
  EXPECT_EQ(w.lines("arrived first", from).size(), 1u);
}

TEST(Scenes, UnknownSceneIsReportedAndTheCurrentOneStays) {
  TestWorld w;
  two_scenes(w);
  auto& e = w.start("First");
  e.load_scene("Nowhere");
  w.frames(1);
  EXPECT_EQ(e.scene_name(), "First");
  EXPECT_TRUE(e.log().contains("no scene named \"Nowhere\""));
}

TEST(Find, ActiveObjectsOnlyUnlessAskedOtherwise) {
  TestWorld w;
  w.scene(R"(scene: S
objects:
  - name: Canvas
    children:
      - name: Panel
        active: false
        tag: Menu
        children:
          - name: Button
  - name: Lamp
    tag: Light
  - name: Lamp
    active: false
)");
  auto& e = w.start("S");
  EXPECT_EQ(e.find("Panel"), nullptr);
  // Button is not switched off itself; it is left out because its parent Panel is inactive.
  EXPECT_EQ(e.find("Button"), nullptr);
  EXPECT_EQ(e.find("Canvas/Panel/Button"), nullptr);
  EXPECT_EQ(e.find_with_tag("Menu"), nullptr);
  SceneObject* panel = e.find_including_inactive("Canvas/Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(e.find("Canvas")->find_child("Panel/Button")->name(), "Button");  // children: inactive too
  EXPECT_EQ(e.find_with_tag("Light"), e.find("Lamp"));
  EXPECT_EQ(e.find_all_with_tag("Light").size(), 1u);
  panel->set_active(true);
  // Activating Panel alone is enough to make Button findable, by bare name and by path.
  EXPECT_EQ(e.find("Button"), e.find("Canvas/Panel/Button"));
  EXPECT_EQ(e.find_with_tag("Menu"), panel);
}

TEST(Templates, SpawnUnderAParentKeepsTheLocalPlacement) {
  TestWorld w;
  w.templ(R"(template: UI/infobox
object:
  name: infobox
  position: [1, 2, 3]
  children:
    - name: Text
      components: [{behaviour: Recorder, fields: {id: text, other: infobox}}]
)");
  w.scene(R"(scene: S
objects:
  - name: Canvas
    position: [10, 0, 0]
)");
  auto& e = w.start("S");
  SceneObject* box = e.spawn("UI/infobox", e.find("Canvas"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parent(), e.find("Canvas"));
  EXPECT_EQ(box->local_position(), (engine::Vec3{1, 2, 3}));
  // The parent's x of 10 is added to the template's local x of 1, giving 11. The loose copy below
  // has no parent, so its world position equals its local one.
  EXPECT_EQ(box->position(), (engine::Vec3{11, 2, 3}));
  // References inside a template point at the copy's own objects.
  EXPECT_EQ(box->find_child("Text")->get<Recorder>()->other, box);
  SceneObject* loose = e.spawn("UI/infobox");
  EXPECT_EQ(loose->position(), (engine::Vec3{1, 2, 3}));
  EXPECT_EQ(e.spawn("ui/infobox"), nullptr);  // paths are exact
  EXPECT_TRUE(e.log().contains("no resource template at \"ui/infobox\""));
}

TEST(Records, ClassWideFieldsAreBackAtDefaultsInANewRun) {
  TestWorld w;
  two_scenes(w);
  w.start("First");
  // One creation each for Front and Loader.
  EXPECT_EQ(Recorder::Created, 2);
  w.e().load_scene_now("Second");
  // Only Arrived is new. Front is kept alive and not created again, so the count goes from 2 to 3.
  EXPECT_EQ(Recorder::Created, 3);  // scene loads do not reset it
  auto* rec = w.registry.record("Recorder.Created");
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->get().number(), 3);
  w.start("Second");  // a new application run
  // Second holds a single Recorder. Front does not carry over into a new run, and a count that was
  // not reset would read 4 here.
  EXPECT_EQ(Recorder::Created, 1);
}
