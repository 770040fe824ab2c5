// The doors, the safe, the grate and the code lock: taps within reach and
// time, locks and keys, refusals and their notices, enemies walking in,
// and the keypad's sliding window of the last four digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "ChapterRun.h"
#include "chapter/items/CODE.h"
#include "chapter/items/Door.h"
#include "chapter/items/DoorCode.h"
#include "chapter/items/DoorGame2.h"
#include "chapter/items/DoorReshetka.h"
#include "chapter/items/DoorSafe.h"
#include "chapter/items/DoorV2.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

using V = VariblesGlobal;
using engine::Vec3;

namespace {

constexpr float k_dt = 1.0f / 60;

constexpr const char* k_templates[] = {
    "template: UI/infobox\nobject: {name: infobox}\n",
    "template: Sound/doorClose\nobject: {name: doorClose}\n",
    "template: Sound/SoundDoor2\nobject: {name: SoundDoor2}\n",
    "template: Sound/doorOpen\nobject: {name: doorOpen}\n",
    "template: Sound/safeclick\nobject: {name: safeclick}\n",
    "template: Sound/OpenMetal\nobject: {name: OpenMetal}\n",
    "template: Sound/openCode\nobject: {name: openCode}\n",
    "template: Sound/soundBeep\nobject: {name: soundBeep}\n",
};

constexpr const char* k_house = R"(scene: doors
objects:
  - name: VariblesGlobalText
    components: [{behaviour: VariblesGlobalText}]
  - name: FPSController
    position: [0, 0.9, 0]
  - name: Canvas
    components: [{canvas: {}}]
  - name: Door
    position: [0, 1, 3]
    rotation: [0, 30, 0]
    components:
      - collider: {box: [1, 2, 0.1]}
      - behaviour: Door
        fields: {Lock: true, LockNameKey: KeyRed, Angle: 90, typeGO: door}
  - name: Plain
    position: [3, 1, 0]
    components:
      - collider: {box: [1, 2, 0.1]}
      - behaviour: Door
        fields: {Angle: -80, typeGO: cabinet}
  - name: Live
    position: [-3, 1, 0]
    components:
      - collider: {box: [1, 2, 0.1]}
      - behaviour: DoorGame2
        fields: {Angle: 90, typeGO: door}
  - name: LiveOpen
    position: [-3, 1, 30]
    components:
      - collider: {box: [1, 2, 0.1]}
      - behaviour: DoorGame2
        fields: {Angle: 70, Open: true}
  - name: Exit
    position: [0, 1, -3]
    components:
      - collider: {box: [1, 2, 0.1]}
      - behaviour: DoorCode
        fields: {Angle: 100}
  - name: Safe
    position: [2, 1, 2]
    components:
      - collider: {box: [0.6, 0.6, 0.1]}
      - behaviour: DoorSafe
        fields: {Angle: 120}
  - name: Grate
    position: [-2, 0.5, 2]
    components:
      - collider: {box: [1, 1, 0.1]}
      - behaviour: DoorReshetka
        fields: {Angle: -90}
  - name: Hatch
    position: [-2, 0.1, -2]
    components:
      - collider: {box: [1, 0.1, 1]}
      - behaviour: DoorV2
        fields: {Angle: 80}
  - name: LockedHatch
    position: [2, 0.1, -2]
    components:
      - collider: {box: [1, 0.1, 1]}
      - behaviour: DoorV2
        fields: {Angle: 80, Lock: true}
  - name: CodeColorRed
    shape: {sphere: 0.05, color: "#ff0000"}
  - name: CodeColorGreen
    shape: {sphere: 0.05, color: "#00ff00"}
)";

std::string keypad() {
  std::string s;
  for (int d = 0; d <= 9; ++d)
    s += "  - name: Key" + std::to_string(d) + "\n    position: [" + std::to_string(0.1 * d) +
         ", 1.2, -2.5]\n    components:\n      - collider: {box: [0.08, 0.08, 0.02]}\n      - behaviour: CODE\n"
         "        fields: {NameB: \"" + std::to_string(d) + "\"}\n";
  return s;
}

class Doors : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* t : k_templates) ASSERT_TRUE(run.content->add_template_text(t, "t.yaml"));
    run.add_scene(std::string(k_house) + keypad(), "doors.yaml");
    reload();
  }
  // A new run in the house.
  void reload() {
    engine::Engine& e = run.new_run();
    e.load_scene_now("doors");
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) run.run->step(k_dt);
  }
  engine::SceneObject& obj(const char* name) { return *run.run->find_including_inactive(name); }
  template <class T>
  T& door(const char* name) { return *obj(name).get<T>(); }
  // A press and, `hold` frames later, its release, on the object's behaviour.
  template <class T>
  void tap(const char* name, int hold = 6) {
    T& b = door<T>(name);
    b.on_pointer_down();
    frames(hold);
    b.on_pointer_up();
    frames(1);
  }
  void stand(Vec3 p) { obj("FPSController").set_position(p); }
  int count(const char* name) {
    int n = 0;
    run.run->for_each_object([&](engine::SceneObject& o) { n += !o.destroyed() && o.name() == name; });
    return n;
  }
  // Hinge angles in -180..180 (the engine reports Euler angles in 0..360).
  static float wrapped(float a) { return std::remainder(a, 360.0f); }
  float yaw(const char* name) { return wrapped(obj(name).local_euler_angles().y); }
  float pitch(const char* name) { return wrapped(obj(name).local_euler_angles().x); }
  void clear_notice() {
    if (auto* box = run.run->find_including_inactive("infobox")) run.run->destroy_immediate(*box);
  }

  chapter_test::ChapterRun run;
};

TEST_F(Doors, PlainDoorTapWithinReachAndTime) {
  // 3 units away: a tap of 0.1 s swings it and back.
  tap<Door>("Plain");
  EXPECT_TRUE(door<Door>("Plain").Open);
  EXPECT_NEAR(yaw("Plain"), -80, 0.01f);
  EXPECT_EQ(count("doorOpen"), 1);
  tap<Door>("Plain");
  EXPECT_FALSE(door<Door>("Plain").Open);
  EXPECT_NEAR(yaw("Plain"), 0, 0.01f);
  // Released after more than 0.3 s, or from beyond 4 units: nothing.
  tap<Door>("Plain", 20);
  EXPECT_FALSE(door<Door>("Plain").Open);
  stand({-1.1f, 0.9f, 0});  // 4.1 from the door
  tap<Door>("Plain");
  EXPECT_FALSE(door<Door>("Plain").Open);
  // Exactly 4 units counts as within reach.
  stand({-1, 1, 0});
  tap<Door>("Plain");
  EXPECT_TRUE(door<Door>("Plain").Open);
}

TEST_F(Doors, LockedDoorRattlesFromAnywhereAndTheKeyUnlocksAtThePress) {
  stand({0, 0.9f, -20});
  tap<Door>("Door");
  EXPECT_EQ(count("doorClose"), 1);
  EXPECT_FALSE(door<Door>("Door").Open);
  V::SelectObject = "KeyGreen";
  stand({0, 0.9f, 0});
  tap<Door>("Door");
  EXPECT_EQ(count("doorClose"), 2);
  EXPECT_TRUE(door<Door>("Door").Lock);
  // The right key: unlocked at the press even though the release is late.
  V::SelectObject = "KeyRed";
  tap<Door>("Door", 30);
  EXPECT_FALSE(door<Door>("Door").Lock);
  EXPECT_FALSE(door<Door>("Door").Open);
  // The next tap opens it without the key, with the "door" sound at the door.
  V::SelectObject = "";
  tap<Door>("Door");
  EXPECT_TRUE(door<Door>("Door").Open);
  EXPECT_NEAR(yaw("Door"), 120, 0.01f);
  ASSERT_EQ(count("SoundDoor2"), 1);
  EXPECT_NEAR(distance(run.run->find("SoundDoor2")->position(), Vec3{0, 1, 3}), 0, 1e-4f);
}

TEST_F(Doors, EnemyOpensAClosedDoorLockedOrNotAndTheLockStays) {
  engine::SceneObject& granny = run.run->create_object("Granny");
  granny.set_tag("Bot");
  granny.set_position({0, 1, 10});
  granny.add<engine::Collider>().set_sphere(0.4f);
  frames(1);
  granny.set_position({0, 1, 3});
  frames(2);
  EXPECT_TRUE(door<Door>("Door").Open);
  EXPECT_TRUE(door<Door>("Door").Lock);
  // Walking off and back into an open door leaves it open.
  granny.set_position({0, 1, 10});
  frames(2);
  granny.set_position({0, 1, 3});
  frames(2);
  EXPECT_TRUE(door<Door>("Door").Open);
  // The player without the key only rattles it (here: shuts nothing).
  tap<Door>("Door");
  EXPECT_TRUE(door<Door>("Door").Open);
  EXPECT_EQ(count("doorClose"), 1);
}

TEST_F(Doors, LiveDoorRefusesUntilTheCableIsCut) {
  EXPECT_NEAR(yaw("LiveOpen"), 70, 0.01f);  // starts open as the scene says
  stand({-3, 0.9f, -40});
  tap<Door>("Plain");  // far off: nothing
  door<DoorGame2>("Live").on_pointer_down();
  EXPECT_EQ(V::infoboxText, VariblesGlobalText::Text50);
  EXPECT_EQ(count("infobox"), 1);
  EXPECT_EQ(count("doorClose"), 1);
  // A second press while the notice is up: the sound, no second box.
  V::infoboxText = "";
  door<DoorGame2>("Live").on_pointer_down();
  frames(1);
  EXPECT_EQ(count("infobox"), 1);
  EXPECT_EQ(V::infoboxText, "");
  EXPECT_EQ(count("doorClose"), 2);
  clear_notice();
  V::game2_OpenDoor = 1;
  stand({0, 0.9f, 0});
  tap<DoorGame2>("Live");
  EXPECT_TRUE(door<DoorGame2>("Live").Open);
  EXPECT_NEAR(yaw("Live"), 90, 0.01f);
}

TEST_F(Doors, CodeDoorDoesNothingUntilTheCodeIsTyped) {
  tap<DoorCode>("Exit");
  EXPECT_FALSE(door<DoorCode>("Exit").Open);
  EXPECT_EQ(count("SoundDoor2") + count("infobox"), 0);
  V::CODEnumberGenerateOpen = "OPEN";
  tap<DoorCode>("Exit");
  EXPECT_TRUE(door<DoorCode>("Exit").Open);
  EXPECT_EQ(count("SoundDoor2"), 1);
}

TEST_F(Doors, SafeNeedsTheScrewdriverAndSlidesBackWhereItWas) {
  tap<DoorSafe>("Safe");
  EXPECT_FALSE(door<DoorSafe>("Safe").Open);
  EXPECT_EQ(V::infoboxText, VariblesGlobalText::Text12);
  clear_notice();
  V::SelectObject = "Screwdriver";
  tap<DoorSafe>("Safe");
  EXPECT_TRUE(door<DoorSafe>("Safe").Open);
  EXPECT_NEAR(obj("Safe").position().x, 3.34f, 1e-4f);
  tap<DoorSafe>("Safe");
  EXPECT_FALSE(door<DoorSafe>("Safe").Open);
  EXPECT_NEAR(obj("Safe").position().x, 2, 1e-4f);
  EXPECT_NEAR(yaw("Safe"), 0, 0.01f);
  EXPECT_EQ(count("safeclick"), 2);
}

TEST_F(Doors, GrateNeedsTheCrowbarAtThePressAndAtTheRelease) {
  tap<DoorReshetka>("Grate");
  EXPECT_FALSE(door<DoorReshetka>("Grate").Open);
  EXPECT_EQ(V::infoboxText, VariblesGlobalText::Text20);
  clear_notice();
  // Crowbar at the press, gone at the release: nothing.
  V::SelectObject = "Crowbar";
  door<DoorReshetka>("Grate").on_pointer_down();
  frames(2);
  V::SelectObject = "";
  door<DoorReshetka>("Grate").on_pointer_up();
  frames(1);
  EXPECT_FALSE(door<DoorReshetka>("Grate").Open);
  // Held throughout: down it goes, and its collider is off.
  V::SelectObject = "Crowbar";
  tap<DoorReshetka>("Grate");
  EXPECT_TRUE(door<DoorReshetka>("Grate").Open);
  EXPECT_NEAR(pitch("Grate"), -90, 0.05f);
  EXPECT_NEAR(obj("Grate").position().y, 0.5f - 0.62f, 1e-4f);
  EXPECT_FALSE(obj("Grate").get<engine::Collider>()->enabled());
  EXPECT_EQ(count("OpenMetal"), 1);
  // A toggle of the open grate only clears Open.
  door<DoorReshetka>("Grate").Toggle();
  EXPECT_FALSE(door<DoorReshetka>("Grate").Open);
  EXPECT_NEAR(obj("Grate").position().y, 0.5f - 0.62f, 1e-4f);
}

TEST_F(Doors, HatchSwingsSilentlyUnlessLockedAndEnemiesSwingItEitherWay) {
  tap<DoorV2>("Hatch");
  EXPECT_TRUE(door<DoorV2>("Hatch").Open);
  EXPECT_NEAR(pitch("Hatch"), 80, 0.05f);
  tap<DoorV2>("LockedHatch");
  EXPECT_FALSE(door<DoorV2>("LockedHatch").Open);
  int sounds = count("SoundDoor2") + count("doorOpen") + count("OpenMetal");
  EXPECT_EQ(sounds, 0);
  // An enemy touching the open hatch shuts it.
  engine::SceneObject& grandpa = run.run->create_object("Grandpa");
  grandpa.set_tag("Bot");
  grandpa.set_position({-2, 5, -2});
  grandpa.add<engine::Collider>().set_sphere(0.3f);
  frames(1);
  obj("Hatch").set_local_euler_angles({0, 0, 0});  // lay it flat so the body meets it
  grandpa.set_position({-2, 0.35f, -2});
  frames(2);
  EXPECT_FALSE(door<DoorV2>("Hatch").Open);
}

struct CodeCase {
  const char* code;
  const char* typed;
  bool opens;
};

TEST_F(Doors, KeypadComparesTheLastFourDigits) {
  const CodeCase cases[] = {
      {"4711", "4711", true},  {"4711", "94711", true}, {"4711", "4719", false},
      {"4711", "47194711", true}, {"1001", "1001", true}, {"7737", "77737", true},
      {"2222", "222", false},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " typed as " + c.typed);
    reload();
    V::CODEnumberGenerate = c.code;
    for (const char* d = c.typed; *d; ++d) {
      std::string key = std::string("Key") + *d;
      tap<CODE>(key.c_str());
    }
    EXPECT_EQ(V::CODEnumberGenerateOpen, c.opens ? "OPEN" : "CLOSE");
    EXPECT_EQ(V::CODEnumber.size(), std::min<std::size_t>(4, std::strlen(c.typed)));
    EXPECT_EQ(count("soundBeep"), static_cast<int>(std::strlen(c.typed)));
    EXPECT_EQ(count("openCode"), c.opens ? 1 : 0);
    EXPECT_EQ(obj("CodeColorGreen").get<engine::Renderer>()->enabled(), c.opens);
    EXPECT_EQ(obj("CodeColorRed").get<engine::Renderer>()->enabled(), !c.opens);
  }
}

TEST_F(Doors, KeypadKeyMovesInAndOutAndTheCompletingKeyOnlyBeepsAfterwards) {
  CODE& k = door<CODE>("Key3");
  float rest = obj("Key3").position().x;
  k.on_pointer_down();
  EXPECT_NEAR(obj("Key3").position().x, rest + 0.015f, 1e-5f);
  frames(30);  // too long: back out, nothing typed
  k.on_pointer_up();
  EXPECT_NEAR(obj("Key3").position().x, rest, 1e-5f);
  EXPECT_EQ(V::CODEnumber, "");
  // Out of reach: the key does not move.
  stand({0, 0.9f, 10});
  k.on_pointer_down();
  EXPECT_NEAR(obj("Key3").position().x, rest, 1e-5f);
  k.on_pointer_up();
  stand({0, 0.9f, 0});

  V::CODEnumberGenerate = "1233";
  for (const char* key : {"Key1", "Key2", "Key3", "Key3"}) tap<CODE>(key);
  EXPECT_EQ(V::CODEnumberGenerateOpen, "OPEN");
  EXPECT_TRUE(k.completedCode);
  tap<CODE>("Key3");
  EXPECT_EQ(V::CODEnumber, "1233");  // the completing key types no more
  tap<CODE>("Key5");
  EXPECT_EQ(V::CODEnumber, "2335");  // others still do; the lock stays open
  EXPECT_EQ(V::CODEnumberGenerateOpen, "OPEN");
  EXPECT_EQ(count("soundBeep"), 6);
}

}  // namespace
