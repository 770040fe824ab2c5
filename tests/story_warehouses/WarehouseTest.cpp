// The warehouse levels' behaviours on small fixtures: the remark spots, the
// restaurant door, the vault door and the alarm.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "story/levels/FlashingAlarm.h"
#include "story/levels/ValetDoor.h"
#include "story/player/FirstPersonController.h"
#include "tests/story_warehouses/WarehouseRun.h"

using warehouse_test::kPlayerAndSubtitle;
using warehouse_test::StoryRun;

namespace {

// Builds one scene with all four remark spots, which share a single hint and subtitle box. Each
// object's name is also the name of its behaviour.
std::string remark_fixture() {
  std::string s = R"(scene: Remarks
objects:)";
  s += kPlayerAndSubtitle;
  const char* names[] = {"BloodOnDoor", "TriggerDoorManBreathing", "WhyIsThereBlood", "PlayerWantToExit"};
  // Spots stand 10 units apart, so their boxes do not overlap and the player is in one at a time.
  // The first two get a Text01 made from their name; the other two get none, and their lines come
  // from the behaviours themselves.
  for (int i = 0; i < 4; ++i) {
    s += "  - name: " + std::string(names[i]) + "\n    position: [" + std::to_string(i * 10) +
         ", 1, 0]\n    components:\n      - collider: {box: [2, 2, 2], trigger: true}\n      - behaviour: " + names[i] +
         "\n        fields: {E: Hint, Subtitle: Subtitle, PlayerTextGB: Subtitle/PlayerLine, InkyTextGB: Subtitle/InkyLine,"
         " PlayerText: Subtitle/PlayerLine, InkyText: Subtitle/InkyLine" +
         (i < 2 ? std::string(", Text01: \"line of ") + names[i] + "\"" : std::string()) + "}\n";
  }
  return s;
}

}  // namespace

// Each remark spot: the first use shows its line by its speaker and freezes
// walking, the second hides it, a third in the same visit does nothing, and
// stepping out and in again brings the remark back.
TEST(Remarks, ShowHideAndComeBackOnlyAfterReEntry) {
  struct Case {
    const char* name;
    bool by_player;
    const char* line;
  };
  // The order must match the names in remark_fixture, because the test works out each position
  // from the index: case 2 is looked for at x = 20.
  const Case cases[] = {
      {"BloodOnDoor", true, "line of BloodOnDoor"},
      {"TriggerDoorManBreathing", true, "line of TriggerDoorManBreathing"},
      {"WhyIsThereBlood", true, "Hmm, why is there ketchup all over the floor? Someone should clean this up."},
      {"PlayerWantToExit", false, "Wait sir! have a sit, your burger is almost done."},
  };
  StoryRun run(remark_fixture());
  run.start("Remarks");
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    // SpeedM is static and outlives any one spot, so each case starts from the walking value.
    FirstPersonController::SpeedM = 1;
    run.put_player({i * 10.0f, 1, 0});
    EXPECT_TRUE(run.active("Hint"));
    run.use();
    EXPECT_TRUE(run.active("Subtitle"));
    EXPECT_FALSE(run.active("Hint"));
    EXPECT_EQ(run.active("Subtitle/PlayerLine"), c.by_player);
    // Both labels are checked because exactly one may be on: a label left over from the previous
    // speaker would show here.
    EXPECT_EQ(run.active("Subtitle/InkyLine"), !c.by_player);
    const char* label = c.by_player ? "Subtitle/PlayerLine" : "Subtitle/InkyLine";
    EXPECT_EQ(run.obj(label).get<engine::Text>()->text, c.line);
    EXPECT_EQ(FirstPersonController::SpeedM, 0);
    run.use();
    EXPECT_FALSE(run.active("Subtitle"));
    EXPECT_EQ(FirstPersonController::SpeedM, 1);
    run.use();
    EXPECT_FALSE(run.active("Subtitle"));
    // Out and back in: the remark is there again.
    run.put_player({-20, 1, 0});
    run.put_player({i * 10.0f, 1, 0});
    run.use();
    EXPECT_TRUE(run.active("Subtitle"));
    // Closing the line and stepping out leaves the shared subtitle hidden and makes the next move
    // a fresh entry for the following spot.
    run.use();
    run.put_player({-20, 1, 0});
  }
}

// ------------------------------------------------------- restaurant door

namespace {
// This string is built during static initialisation. That works because kPlayerAndSubtitle is a
// pointer to a literal, which is set before any such building starts. The shared piece begins and
// ends with a newline, so it can follow "objects:" directly.
const std::string kDoorFixture = std::string(R"(scene: DoorFixture
objects:)") + kPlayerAndSubtitle + R"(
  - name: Fade
  - name: Door
    components:
      - collider: {box: [2, 2, 2], trigger: true}
      - behaviour: DoorTrigger
        fields: {FadeInScreen: Fade, E: Hint}
  - name: Crate
    position: [10, 1, 0]
    components: [{collider: {box: [0.5, 0.5, 0.5]}}]
)";
}  // namespace

TEST(RestaurantDoor, UseFadesFreezesAndLoadsTheWarehouseAfterAnInterstitial) {
  StoryRun run(kDoorFixture);
  run.start_with_ads("DoorFixture");
  EXPECT_FALSE(run.active("Fade"));
  // A crate sliding in is not the player.
  run.obj("Crate").set_position({0, 1, 0});
  // The overlap is reported by the physics steps, so without them the use below would prove
  // nothing about the crate.
  run.step(2);
  run.use();
  EXPECT_FALSE(run.active("Fade"));
  run.obj("Crate").set_position({10, 1, 0});

  run.put_player({0, 1, 0});
  EXPECT_TRUE(run.active("Hint"));
  run.use();
  EXPECT_TRUE(run.logged("OpenTheDoor"));
  EXPECT_TRUE(run.active("Fade"));
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  // Taken after the use, so the one extra show call found below belongs to the wait or the load
  // and not to the key press.
  const int shown = run.ads().interstitial_show_calls;
  // The two waits bracket the delay: nothing has loaded at 0.95 s, and at about 1.05 s the new
  // scene is there.
  run.run_for(0.95);
  EXPECT_EQ(run.e->scene_name(), "DoorFixture");
  run.run_for(0.1);
  EXPECT_EQ(run.e->scene_name(), "Warehouse");
  EXPECT_EQ(run.ads().interstitial_show_calls, shown + 1);
  // The freeze set by the use must not follow the player into the next scene.
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
}

TEST(RestaurantDoor, LeavingHidesTheHintAndAUseOutsideDoesNothing) {
  StoryRun run(kDoorFixture);
  run.start("DoorFixture");
  run.put_player({0, 1, 0});
  run.put_player({-20, 1, 0});
  EXPECT_FALSE(run.active("Hint"));
  run.use();
  // Longer than the one-second delay of the fade, so a load started by mistake would have finished
  // by now.
  run.run_for(1.2);
  EXPECT_EQ(run.e->scene_name(), "DoorFixture");
  EXPECT_FALSE(run.active("Fade"));
}

// ------------------------------------------------------------ vault door

namespace {
// The locked flag is written as YAML text, so one fixture serves both the locked and the open
// door.
std::string vault_fixture(bool locked) {
  return std::string(R"(scene: VaultFixture
objects:)") + kPlayerAndSubtitle + R"(
  - name: Vault
    components:
      - collider: {box: [2, 2, 2], trigger: true}
      - behaviour: ValetDoor
        fields: {E_UI: Hint, DoorIsLocked: )" + (locked ? "true" : "false") + R"(}
)";
}
}  // namespace

TEST(VaultDoor, LockedAnswersWithALogLineOnly) {
  StoryRun run(vault_fixture(true));
  run.start_with_ads("VaultFixture");
  EXPECT_FALSE(run.active("Hint"));
  run.put_player({0, 1, 0});
  EXPECT_TRUE(run.active("Hint"));
  const int shown = run.ads().interstitial_show_calls;
  run.use();
  // Using a locked door does not use up the visit: after two tries the player, still in the
  // volume, can open it below.
  run.use();
  run.step(3);
  EXPECT_TRUE(run.logged("DoorIsLocked"));
  EXPECT_EQ(run.e->scene_name(), "VaultFixture");
  EXPECT_EQ(run.ads().interstitial_show_calls, shown);
  // Unlocked later (by the scene), the next use opens it.
  run.the<ValetDoor>().DoorIsLocked = false;
  run.use();
  // One frame is enough here, as this door has no fade or one-second wait like the restaurant's.
  run.step();
  EXPECT_EQ(run.e->scene_name(), "Warehouse3");
  EXPECT_EQ(run.ads().interstitial_show_calls, shown + 1);
}

// The door is unlocked in this fixture, so IsDone alone is what holds back the use.
TEST(VaultDoor, LeavingClearsTheVisit) {
  StoryRun run(vault_fixture(false));
  run.start("VaultFixture");
  auto& door = run.the<ValetDoor>();
  run.put_player({0, 1, 0});
  door.IsDone = true;  // as after a use whose load another behaviour overrode
  run.use();
  // Asking for a pending load catches a request in the same frame, before the scene name could
  // change.
  EXPECT_EQ(run.e->scene_load_pending(), false);
  run.put_player({-20, 1, 0});
  EXPECT_FALSE(door.IsDone);
  EXPECT_FALSE(door.playerInRange);
  EXPECT_FALSE(run.active("Hint"));
}

// ------------------------------------------------------------------ alarm

TEST(Alarm, TriangleWaveBetweenZeroAndFourTurningAtTheEnds) {
  StoryRun run(R"(scene: AlarmFixture
objects:
  - name: Lamp
    components:
      - light: {color: "#ff2020", intensity: 0}
      - behaviour: FlashingAlarm
        fields: {AlarmLight: "Lamp#Light"}
)");
  run.start("AlarmFixture");
  auto& alarm = run.the<FlashingAlarm>();
  run.run_for(1.0);
  EXPECT_EQ(alarm.alarmAmount, 0) << "off until started";
  alarm.StartAlarm();
  // Both start outside the range of 0 to 4, so the first sample replaces them.
  float lo = 10, hi = -10;
  int turns = 0;
  bool was_rising = true;
  float last = alarm.alarmAmount;
  // At 60 frames a second each step moves the value by 10/60, about 0.17, and a sweep from 0 to 4
  // takes 0.4 s or 24 frames.
  for (int i = 0; i < 600; ++i) {  // ten seconds: 25 half-waves at 10 units a second
    run.step();
    lo = std::min(lo, alarm.alarmAmount);
    hi = std::max(hi, alarm.alarmAmount);
    const bool now_rising = alarm.alarmAmount > last;
    // The first frame is left out because was_rising is only an assumed direction until one step
    // has been measured.
    if (i > 0 && now_rising != was_rising) ++turns;
    was_rising = now_rising;
    last = alarm.alarmAmount;
  }
  // The margin of 0.2 is a little more than one step of 0.17, so the value may stop just short of
  // an end or just past it.
  EXPECT_GT(lo, -0.2f);
  EXPECT_LT(lo, 0.2f);
  EXPECT_GT(hi, 3.8f);
  EXPECT_LT(hi, 4.2f);
  // 25 half-waves have 24 turns between them; one either way is allowed for where the sampling
  // begins and ends.
  EXPECT_GE(turns, 23);
  EXPECT_LE(turns, 25);
  EXPECT_NEAR(run.obj("Lamp").get<engine::Light>()->intensity, alarm.alarmAmount * alarm.AlarmLightScale, 1e-5);
  // Switched off, it holds where it is.
  alarm.Alarm = false;
  const float held = alarm.alarmAmount;
  run.run_for(0.5);
  // Exact equality is right for a float here, since a stopped alarm must not change the value at
  // all.
  EXPECT_EQ(alarm.alarmAmount, held);
}
