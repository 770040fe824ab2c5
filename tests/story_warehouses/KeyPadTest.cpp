// The keypads in their three kinds, the dials, a wrong code, the hint with
// and without a loaded rewarded ad.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "story/levels/KeyPad.h"
#include "story/levels/SmartDoor.h"
#include "story/levels/Thankyou.h"
#include "story/player/FirstPersonController.h"
#include "tests/story_warehouses/WarehouseRun.h"

using engine::Key;
using warehouse_test::kPlayerAndSubtitle;
using warehouse_test::StoryRun;
using warehouse_test::wrap180;

namespace {

// One keypad (of the kind given) at the origin, its door, the villain's
// thanks, the dials and their keys.
std::string keypad_fixture(const std::string& kind_fields, int password) {
  // The pieces join as plain text, so kind_fields must bring its own ten-space indent and closing
  // newline, as in the IsSafeVallet fixture; an empty string leaves just a blank line. The
  // password is written as a number, so a code such as 21 stands for the dials 0021. Both doors
  // start locked, which lets a test tell which of them the keypad opened.
  return std::string("scene: KeyPadFixture\nobjects:") + kPlayerAndSubtitle + R"(
  - name: Door
    components: [{behaviour: SmartDoor, fields: {player: Player, pivot: Door, DoorIsLocked: true}}]
  - name: ComputerDoor
    components: [{behaviour: SmartDoor, fields: {player: Player, pivot: ComputerDoor, DoorIsLocked: true}}]
  - name: Thanks
    components:
      - behaviour: Thankyou
        fields: {OldNibbetTrigger: Hint, Nibbet: Hint, FollowingNibbet: Hint, ThankYouTrigger: Thanks, E: Hint,
                 Subtitle: Subtitle, PlayerText: Subtitle/PlayerLine, PlayerTextGB: Subtitle/PlayerLine,
                 InkyTextGB: Subtitle/InkyLine, InkyText: Subtitle/InkyLine}
  - name: ValetTrigger
  - name: Keys
    children: [{name: T}, {name: Y}, {name: U}, {name: I}, {name: EnterTheCode}]
  - name: HintButton
  - name: HintText
    active: false
  - name: Click
    components: [{audio: {clip: click, length: 0.1}}]
  - name: Unlocked
    components: [{audio: {clip: unlock, length: 1}}]
  - name: Pad
    components:
      - collider: {box: [2, 2, 2], trigger: true}
      - behaviour: KeyPad
        fields:
          hintbutton: HintButton
          showtext: HintText
          Text01: "Four dials. The code must be written down somewhere."
          _Thankyou: Thanks
          ComputerRoomSmartDoor: ComputerDoor
          ValetTrigger: ValetTrigger
          Password: )" + std::to_string(password) + R"(
          _Door_ThatwillGetUnLocked: Door
          ClickSound: Click
          UnLockedSound: Unlocked
          E: Hint
          Subtitle: Subtitle
          PlayerText: Subtitle/PlayerLine
          PlayerTextGB: Subtitle/PlayerLine
          InkyTextGB: Subtitle/InkyLine
          InkyText: Subtitle/InkyLine
          D1: Pad/D1
          D2: Pad/D2
          D3: Pad/D3
          D4: Pad/D4
          T: Keys/T
          U: Keys/U
          I: Keys/I
          Y: Keys/Y
          entrethecode: Keys/EnterTheCode
)" + kind_fields + R"(
    children: [{name: D1}, {name: D2}, {name: D3}, {name: D4}]
)";
}

// Each tap runs one frame, so the keypad sees every digit passed on the way and not just the last
// one.
void dial(StoryRun& run, Key k, int times) {
  for (int i = 0; i < times; ++i) run.tap(k);
}

}  // namespace

TEST(KeyPad, DialsWrapAndTurnAboutTheirOwnZAxis) {
  StoryRun run(keypad_fixture("", 1234));
  run.start("KeyPadFixture");
  auto& pad = run.the<KeyPad>();
  // The fixture leaves this object active, so finding it off shows that it was switched off at the
  // start.
  EXPECT_FALSE(run.active("ValetTrigger"));
  run.put_player({0, 1, 0});
  ASSERT_TRUE(pad.atKeypad);
  dial(run, Key::Y, 3);
  EXPECT_EQ(pad.D2N, 3);
  // One press turns the dial by -36 degrees, a tenth of a circle, so three presses give -108.
  EXPECT_NEAR(wrap180(run.obj("Pad/D2").local_euler_angles().z), -108, 0.01);
  dial(run, Key::Y, 7);
  EXPECT_EQ(pad.D2N, 0) << "ten presses show the starting digit again";
  // Ten presses add up to a full turn. wrap180 makes an angle read as 359.99 count as -0.01, so a
  // small rounding error on either side of zero still passes.
  EXPECT_NEAR(wrap180(run.obj("Pad/D2").local_euler_angles().z), 0, 0.05);
  EXPECT_FALSE(pad.unlocked);
}

TEST(KeyPad, PlainKeypadUnlocksItsDoorOnceAndAWrongCodeDoesNothing) {
  StoryRun run(keypad_fixture("", 1234));
  run.start("KeyPadFixture");
  auto& pad = run.the<KeyPad>();
  auto& door = *run.obj("Door").get<SmartDoor>();
  // Not at the keypad: the dial keys do nothing.
  run.tap(Key::T);
  // The player still stands at its starting place of -20, outside the pad's volume.
  EXPECT_EQ(pad.D1N, 0);
  run.put_player({0, 1, 0});
  EXPECT_TRUE(run.active("Keys/T"));
  EXPECT_TRUE(run.active("Keys/EnterTheCode"));
  EXPECT_FALSE(run.active("Hint")) << "the use hint is the vault keypad's";
  // 1 2 4 3: wrong, nothing happens however long.
  dial(run, Key::T, 1);
  dial(run, Key::Y, 2);
  dial(run, Key::U, 4);
  // The digits are right but dials 3 and 4 are swapped, giving 1243 against the password 1234.
  dial(run, Key::I, 3);
  run.run_for(1.0);
  EXPECT_FALSE(pad.unlocked);
  EXPECT_TRUE(door.DoorIsLocked);
  // Turn dial 3 round to 3 (six presses) and dial 4 to 4.
  dial(run, Key::U, 9);
  // Nine presses take dial 3 from 4 past 9 and round to 3. The dials read 1, 2, 3, 3 as one
  // decimal number, and none of the codes passed on the way (1253, 1263 and so on) is 1234.
  EXPECT_EQ(pad.entered_code(), 1233);
  // There is no enter key: the frame in which the last dial reaches 4 already unlocks the pad.
  dial(run, Key::I, 1);
  EXPECT_TRUE(pad.unlocked);
  EXPECT_FALSE(door.DoorIsLocked);
  EXPECT_TRUE(run.logged("UnLocked!!"));
  EXPECT_TRUE(run.obj("Unlocked").get<engine::AudioSource>()->playing());
  // Unlocked for good: the dials no longer turn, and a door locked again stays locked.
  door.DoorIsLocked = true;
  // The dials still show 1234 here, so a keypad that went on comparing codes would open the door
  // again.
  dial(run, Key::T, 1);
  EXPECT_EQ(pad.D1N, 1);
  EXPECT_TRUE(door.DoorIsLocked);
  // The plain keypad opens a door and loads no scene, unlike the two other kinds below.
  EXPECT_EQ(run.e->scene_name(), "KeyPadFixture");
  // Leaving hides the dial keys.
  run.put_player({-20, 1, 0});
  EXPECT_FALSE(run.active("Keys/T"));
  EXPECT_FALSE(pad.atKeypad);
}

TEST(KeyPad, TappingShowsThePlayersLineUntilADialKeyOrN) {
  StoryRun run(keypad_fixture("", 1234));
  run.start("KeyPadFixture");
  run.put_player({0, 1, 0});
  // A press without a release keeps the pointer down over the next frames, which tap would not do.
  run.e->input().press(Key::Mouse0);
  run.step();
  EXPECT_TRUE(run.active("Subtitle"));
  EXPECT_TRUE(run.active("Subtitle/PlayerLine"));
  EXPECT_FALSE(run.active("Subtitle/InkyLine"));
  EXPECT_EQ(run.obj("Subtitle/PlayerLine").get<engine::Text>()->text, "Four dials. The code must be written down somewhere.");
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  // Holding the pointer is not a key: the line stays.
  run.step(5);
  EXPECT_TRUE(run.active("Subtitle"));
  run.e->input().release(Key::Mouse0);
  run.step();
  run.tap(Key::N);
  EXPECT_FALSE(run.active("Subtitle"));
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  // Again, and a dial key closes it (and turns its dial).
  run.use();
  // The line can be called up again in the same visit, without stepping out of the volume first.
  EXPECT_TRUE(run.active("Subtitle"));
  run.tap(Key::T);
  EXPECT_FALSE(run.active("Subtitle"));
  // The key that closes the line is not swallowed: the same press moves dial 1 from 0 to 1.
  EXPECT_EQ(run.the<KeyPad>().D1N, 1);
}

// The password 21 is entered as 0021, so only dials 3 and 4 need turning.
TEST(KeyPad, VaultKeypadOpensTheComputerRoomReArmsTheThanksAndLoadsWarehouse3) {
  StoryRun run(keypad_fixture("          IsSafeVallet: true\n", 21));
  run.start("KeyPadFixture");
  auto& thanks = *run.obj("Thanks").get<Thankyou>();
  // Both fields are set away from their fresh state so that the use shows what it touches: IsDone
  // is cleared while SpeackN keeps its 2.
  thanks.IsDone = true;
  thanks.SpeackN = 2;
  run.put_player({0, 1, 0});
  // The fixture locks this door and no dial has been turned yet, so its opening does not depend on
  // the password.
  EXPECT_FALSE(run.obj("ComputerDoor").get<SmartDoor>()->DoorIsLocked) << "before any code";
  EXPECT_TRUE(run.active("Hint"));
  run.use();
  EXPECT_FALSE(thanks.IsDone);
  EXPECT_EQ(thanks.SpeackN, 2);
  dial(run, Key::U, 2);
  dial(run, Key::I, 1);
  // The extra frame gives the requested scene load time to happen before the name is read.
  run.step();
  EXPECT_EQ(run.e->scene_name(), "Warehouse3");
}

// The password 300 is entered as 0300, so three presses of Y are enough.
TEST(KeyPad, GrumbaldKeypadTurnsAboutYKeepsWorkingOffThePadAndLoadsTheCutscene) {
  StoryRun run(keypad_fixture("          IsGrumbald: true\n", 300));
  run.start("KeyPadFixture");
  auto& pad = run.the<KeyPad>();
  run.put_player({0, 1, 0});
  run.put_player({-20, 1, 0});
  // On the plain keypad leaving clears atKeypad; here it stays set, which is why the dial presses
  // below still count although the player is at -20.
  EXPECT_TRUE(pad.atKeypad) << "kept once set";
  EXPECT_FALSE(run.active("Keys/T"));
  run.use();
  EXPECT_FALSE(run.active("Subtitle")) << "no line on this keypad";
  dial(run, Key::Y, 2);
  EXPECT_NEAR(wrap180(run.obj("Pad/D2").local_euler_angles().y), -72, 0.01);
  // The turn of -72 degrees is all about y, so z must stay at zero.
  EXPECT_NEAR(wrap180(run.obj("Pad/D2").local_euler_angles().z), 0, 0.01);
  // The third press completes 0300. The load that follows ends the fixture scene, so pad must not
  // be used after this point.
  dial(run, Key::Y, 1);
  run.step();
  EXPECT_EQ(run.e->scene_name(), "AnimationChaseScene");
  // The right code loads the cutscene without unlocking the pad; the pad went
  // with its scene, so its log says so.
  for (const auto& line : run.e->log().lines()) EXPECT_EQ(line.find("UnLocked!!"), std::string::npos) << line;
}

TEST(KeyPad, CodeZeroIsEnteredByLeavingTheDialsAlone) {
  StoryRun run(keypad_fixture("", 0));
  run.start("KeyPadFixture");
  run.put_player({0, 1, 0});
  // All dials start at 0, so the entered code equals the password as soon as the player arrives,
  // with no key pressed.
  EXPECT_TRUE(run.the<KeyPad>().unlocked);
  EXPECT_FALSE(run.obj("Door").get<SmartDoor>()->DoorIsLocked);
}

// The hint is shown for 7 s and its button goes, whether a rewarded ad was
// ready to play or not.
TEST(KeyPad, HintShowsForSevenSecondsWithOrWithoutALoadedRewardedAd) {
  // Each round builds its own run, so the ad counts and the hidden button of the first round do
  // not carry over into the second.
  for (bool filled : {true, false}) {
    SCOPED_TRACE(filled ? "ad loaded" : "no ad");
    StoryRun run(keypad_fixture("", 1234));
    platform::AdSimSettings s = run.hub->ad_settings();
    // The fill setting has to be in place before the start below, because the splash already loads
    // a rewarded ad.
    s.apply("fill", filled ? "always" : "never");
    run.hub->set_ad_settings(s);
    run.start_with_ads("KeyPadFixture");
    // The splash has made ad requests of its own, so the checks compare with these counts and not
    // with zero.
    const int shown = run.ads().rewarded_shown;
    const int requested = run.ads().rewarded_requested;
    run.e->call_operation(run.the<KeyPad>(), "Hint");
    EXPECT_TRUE(run.active("HintText"));
    run.step(3);
    EXPECT_EQ(run.ads().rewarded_shown, shown + (filled ? 1 : 0));
    // A new request goes out in both cases, even when there was no ad to show.
    EXPECT_GT(run.ads().rewarded_requested, requested);
    // With the three frames above this comes to just under 7 s, and the 0.3 s below carries it
    // past.
    run.run_for(6.8);
    EXPECT_TRUE(run.active("HintText"));
    EXPECT_TRUE(run.active("HintButton"));
    run.run_for(0.3);
    EXPECT_FALSE(run.active("HintText"));
    EXPECT_FALSE(run.active("HintButton"));
  }
}
