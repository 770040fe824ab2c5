// The story flow (splash, menu intro, story screen, last screen, pause, frame
// rate, bubbles) and the first restaurant level (counter and seat), run on
// the game's own scenes with the engine's systems and the platform services.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tests/story_flow/StoryRun.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/render/ParticleEffect.h"
#include "engine/runtime/EngineModules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Text.h"
#include "services/ads/AdController.h"
#include "services/platform/PlatformHub.h"
#include "story/levels/BubbleManager.h"
#include "story/levels/BubbleParticles.h"
#include "story/levels/Fps.h"
#include "story/levels/MainMenuUiControler.h"
#include "story/levels/PauseManager.h"
#include "story/levels/SitDownTrigger.h"
#include "story/levels/StartText_PressSPACEtoC.h"
#include "story/levels/TableCollider.h"
#include "story/levels/latGameManager.h"
#include "story/player/FirstPersonController.h"

namespace {

using story_test::kDt;
using story_test::StoryRun;

// ------------------------------------------------------------------ splash

TEST(Splash, ShowsTheBannerAndLoadsTheMenuAfterThreeSeconds) {
  StoryRun run;
  run.start("Splash");
  run.run_for(1.0);
  EXPECT_TRUE(run.hub->ads().banner_shown());
  // Brackets the three seconds: 1.0 + 1.9 = 2.9 is still the splash, and another 0.2 makes 3.1,
  // past the change.
  run.run_for(1.9);
  EXPECT_EQ(run.e->scene_name(), "Splash");
  run.run_for(0.2);
  EXPECT_EQ(run.e->scene_name(), "MainMenu");
  // The ad front outlives the splash.
  EXPECT_NE(AdController::Instance(*run.e), nullptr);
}

TEST(Splash, WithoutAnAdFrontTheCallsAreSkippedAndTheMenuStillLoads) {
  // This scene holds nothing but the splash behaviour, so no ad front exists. The banner request
  // is dropped, and the timed load must not depend on it.
  StoryRun run(R"(scene: BareSplash
objects:
  - {name: Splash, components: [{behaviour: StartFinish}]}
)");
  run.start("BareSplash");
  run.run_for(3.1);
  EXPECT_EQ(run.e->scene_name(), "MainMenu");
  EXPECT_FALSE(run.hub->ads().banner_shown());
}

TEST(Splash, InterstitialWithNothingLoadedShowsNothing) {
  StoryRun run;
  platform::AdSimSettings s = run.hub->ad_settings();
  ASSERT_EQ(s.apply("fill", "never"), "");
  // The changed copy is handed back before the first scene starts, so the first interstitial load
  // already runs with the new fill setting.
  run.hub->set_ad_settings(s);
  run.start("Splash");
  run.run_for(2.0);  // the SDK is up and the interstitial load has failed
  // The result is asserted so that the zeros below come from an ad that was not loaded, and not
  // from a call that found no ad front.
  ASSERT_TRUE(AdController::Call(*run.e, &AdController::ShowInterstitial));
  run.step(3);
  // All three counters stay at zero: the request is dropped before a show is tried, so it does not
  // count as a failed display either.
  EXPECT_EQ(run.hub->ads().stats().interstitial_show_calls, 0);
  EXPECT_EQ(run.hub->ads().stats().interstitials_shown, 0);
  EXPECT_EQ(run.hub->ads().stats().interstitials_display_failed, 0);
}

TEST(StoreLinks, EveryMoreGamesButtonOpensTheOtherGameAndYesOpensOurOwnPage) {
  StoryRun run;
  const std::string other = run.hub->other_game_link();
  const std::string own = run.hub->own_store_link();
  // Both links must have text, otherwise the comparisons below could pass on two empty strings.
  ASSERT_FALSE(other.empty());
  ASSERT_FALSE(own.empty());
  run.start("MainMenu");
  run.the<MainMenuUiControler>().MoreGames();
  // Starting another scene replaces the menu's components, so the next manager is looked up
  // afresh. The opened links belong to the device and add up across both scenes.
  run.start("LastGameUI");
  run.the<latGameManager>().No();
  run.the<latGameManager>().Yes();
  const auto& links = run.e->device().links_opened;
  // The count is asserted before indexing. The list keeps call order: MoreGames, then No, then
  // Yes.
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[0], other);
  EXPECT_EQ(links[1], other);
  EXPECT_EQ(links[2], own);
}

// --------------------------------------------------------------- main menu

TEST(MainMenu, FirstFrameSetsTheMenuUp) {
  StoryRun run;
  // Scale and volume are put off their normal values first, so the checks for 1 prove that the
  // menu's start resets them.
  run.e->set_time_scale(0.5f);
  run.e->system<engine::AudioSystem>()->set_master_volume(0.2f);
  run.start("MainMenu");
  EXPECT_FLOAT_EQ(run.e->time().scale, 1);
  EXPECT_FLOAT_EQ(run.e->system<engine::AudioSystem>()->master_volume(), 1);
  EXPECT_TRUE(run.active("Canvas/MainMenuSC"));
  for (const char* hidden : {"Canvas/Skl", "Canvas/FizzwickSC", "Canvas/SettingSC", "Canvas/DownSC"}) EXPECT_FALSE(run.active(hidden)) << hidden;
}

TEST(MainMenu, SettingsPanelStaysOneSecondAfterBack) {
  StoryRun run;
  run.start("MainMenu");
  auto& menu = run.the<MainMenuUiControler>();
  run.obj("Canvas/MainMenuSC/Settings").get<engine::Button>()->click();
  EXPECT_TRUE(menu.CameraAnim->get_bool("GoSettings"));
  EXPECT_TRUE(run.active("Canvas/SettingSC"));
  menu.Back();
  EXPECT_FALSE(menu.CameraAnim->get_bool("GoSettings"));
  // 0.95 s and then 0.1 s more bracket the one-second delay. The animator flag drops at once,
  // while the panel waits so that the camera can move away from it.
  run.run_for(0.95);
  EXPECT_TRUE(run.active("Canvas/SettingSC"));
  run.run_for(0.1);
  EXPECT_FALSE(run.active("Canvas/SettingSC"));
}

TEST(MainMenu, IntroRunsItsStepsAndLoadsTheStoryScreenAt18_2Seconds) {
  StoryRun run;
  run.start("MainMenu");
  auto& menu = run.the<MainMenuUiControler>();
  // The intro's times count from the button press, so the clock is noted just before it and
  // subtracted in `run_to`.
  const double t0 = run.e->time().clock;
  menu.StartAniamtion();
  EXPECT_TRUE(run.active("Canvas/DownSC"));
  EXPECT_TRUE(menu.CameraAnim->get_bool("GoDown"));
  EXPECT_TRUE(menu.menuMusicFading);

  // Each step, just before and just after its time; an empty path is the
  // camera's second descent, read from the animator.
  struct Check {
    // One step of the intro: `at` is in seconds after the press, and `path` is the object that
    // becomes active then.
    double at;
    const char* path;
  };
  const Check checks[] = {
      {2.0, "Canvas/Skl"}, {9.5, ""}, {11.5, "Canvas/FizzwickSC"}, {16.5, "Canvas/ExitFadeIn"},
  };
  // Steps until `t` seconds after the press. The 1e-6 slack keeps rounding from adding a frame.
  // The loop leaves as soon as the scene changes, because `menu` refers to a component of MainMenu
  // and must not be called after that.
  auto run_to = [&](double t) {
    while (run.e->time().clock - t0 < t - 1e-6) {
      run.step();
      if (run.e->scene_name() != "MainMenu") break;
      menu.Settings();  // pressing buttons meanwhile changes nothing of the intro
      menu.Back();
    }
  };
  auto state = [&](const Check& c) { return *c.path ? run.active(c.path) : menu.CameraAnim->get_bool("GoDownM"); };
  for (const Check& c : checks) {
    // Each step is checked in a narrow window, for the first one at 1.95 s and 2.02 s, so a step
    // that comes too early fails as well as one that comes too late.
    run_to(c.at - 0.05);
    EXPECT_FALSE(state(c)) << c.path << " before " << c.at;
    // The first step swaps two objects: the menu panel is still there just before 2.0 s and is
    // gone once Canvas/Skl appears.
    if (c.at == 2.0) {
      EXPECT_TRUE(run.active("Canvas/MainMenuSC"));
    }
    run_to(c.at + 0.02);
    EXPECT_TRUE(state(c)) << c.path << " after " << c.at;
    if (c.at == 2.0) {
      EXPECT_FALSE(run.active("Canvas/MainMenuSC"));
    }
    if (c.at == 9.5) {
      EXPECT_TRUE(menu.animationMusicFading);
      EXPECT_TRUE(run.obj("FryerVent").get<engine::ParticleEffect>()->playing());
    }
  }
  // 18.15 and 18.22 bracket the load at 18.2 s. The second call ends early through the scene check
  // in `run_to`.
  run_to(18.15);
  EXPECT_EQ(run.e->scene_name(), "MainMenu");
  run_to(18.22);
  EXPECT_EQ(run.e->scene_name(), "StartStoryB");
}

TEST(MainMenu, MusicFadesAtItsRatesAndTheButtonSoundsGoQuiet) {
  StoryRun run;
  run.start("MainMenu");
  auto& menu = run.the<MainMenuUiControler>();
  // Both tracks start at full volume so that the expected values follow directly from the fade
  // rates.
  menu.Music->set_volume(1);
  menu.AnimationMusic->set_volume(1);
  menu.StartAniamtion();
  run.run_for(1.0);
  // The menu music loses 0.2 per second: from 1 to 0.8 after one second.
  EXPECT_NEAR(menu.Music->volume(), 0.8f, 0.01f);
  EXPECT_TRUE(menu.Click->mute);
  EXPECT_TRUE(menu.OverMouse->mute);
  // The intro track has its own fade, which does not begin until `TurnDownMusicSong` is called.
  EXPECT_FLOAT_EQ(menu.AnimationMusic->volume(), 1);
  menu.TurnDownMusicSong();
  run.run_for(2.0);
  // 0.35 lost in two seconds is a rate of 0.175 per second, slower than the menu music.
  EXPECT_NEAR(menu.AnimationMusic->volume(), 1 - 0.35f, 0.01f);
  // By now 13 s have passed, and 13 * 0.2 = 2.6 would take the volume far below zero without the
  // limit. It is still short of the 18.2 s at which the menu scene, and `menu` with it, would go.
  run.run_for(10.0);
  EXPECT_FLOAT_EQ(menu.Music->volume(), 0);  // kept within 0..1
}

TEST(MainMenu, ExitQuitsAndAMissingBubbleBurstIsSkipped) {
  StoryRun run;
  run.start("MainMenu");
  auto& menu = run.the<MainMenuUiControler>();
  // With the burst reference empty the descent must still set its animator flag; just the bubbles
  // are left out.
  menu.bubbleParticles = nullptr;
  menu.CamAnimationMoreDown();
  EXPECT_TRUE(menu.CameraAnim->get_bool("GoDownM"));
  menu.Exit();
  EXPECT_TRUE(run.e->device().quit_requested);
}

// ------------------------------------------------------------ story screen

TEST(StoryScreen, UseGestureWorksOnlyAfterTwoSeconds) {
  StoryRun run;
  run.start("StartStoryB");
  auto& screen = run.the<StartText_PressSPACEtoC>();
  EXPECT_FALSE(run.active("Canvas/SkipUI"));
  for (double t : {0.2, 1.0, 1.9}) {
    // The listed times count from the scene load, so each pass runs just the rest: after 0.2 s it
    // runs about 0.8 s to reach 1.0.
    run.run_for(t - run.e->time().since_scene_load);
    run.use();
    EXPECT_EQ(run.e->scene_name(), "StartStoryB") << "use at " << t;
  }
  EXPECT_FALSE(screen.CanSkip);
  // Goes from 1.9 s to just past the two seconds, where the skip flag and its hint switch on
  // together.
  run.run_for(0.15);
  EXPECT_TRUE(screen.CanSkip);
  EXPECT_TRUE(run.active("Canvas/SkipUI"));
  EXPECT_TRUE(screen.skipHintShown);
  // The hint is shown once: hidden by someone else, it stays hidden.
  run.obj("Canvas/SkipUI").set_active(false);
  // One more frame gives the screen a chance to show the hint again, which `skipHintShown`
  // prevents.
  run.step();
  EXPECT_FALSE(run.active("Canvas/SkipUI"));
  run.use();
  EXPECT_EQ(run.e->scene_name(), "SampleScene");
}

// ------------------------------------------------ end trigger, hand-overs

TEST(Flow, EndTriggerReactsOnlyToThePlayer) {
  // The crate and the walker are parked ten units to either side of the trigger, so neither
  // touches it until the test moves it in. Only the walker carries the Player tag.
  StoryRun run(R"(scene: EndFixture
objects:
  - name: End
    components: [{collider: {box: [2, 2, 2], trigger: true}}, {behaviour: EndTrigger}]
  - name: Crate
    position: [10, 0, 0]
    components: [{collider: {box: [0.5, 0.5, 0.5]}}]
  - name: Walker
    tag: Player
    position: [-10, 0, 0]
    components: [{collider: {capsule: [0.4, 1.8]}}]
  - name: Fade
    components: [{behaviour: StartFadeOutScreenAndDestroy}, {behaviour: GoLastGame}]
)");
  run.start("EndFixture");
  // An untagged object inside the trigger must not change the scene. It stays there while the
  // walker is tested later.
  run.obj("Crate").set_position({0, 0, 0});
  run.step(2);
  EXPECT_EQ(run.e->scene_name(), "EndFixture");
  // `front()` is the first component listed for Fade, the one that destroys it. The object stays
  // findable until the frame ends, hence the check before and after the step.
  run.e->call_operation(*run.obj("Fade").components().front(), "DestroObject");
  EXPECT_NE(run.e->find("Fade"), nullptr);  // at the end of the frame
  run.step();
  EXPECT_EQ(run.e->find("Fade"), nullptr);
  run.obj("Walker").set_position({0, 0, 0});
  run.step(2);
  EXPECT_EQ(run.e->scene_name(), "EndAnimationWarehouse");
}

TEST(Flow, GoLastGameeLoadsTheLastScreen) {
  StoryRun run(R"(scene: Handover
objects: [{name: H, components: [{behaviour: GoLastGame}]}]
)");
  run.start("Handover");
  // The call requests the load, and the following step lets it take effect before the scene name
  // is read.
  run.e->call_operation(*run.obj("H").components().front(), "GoLastGamee");
  run.step();
  EXPECT_EQ(run.e->scene_name(), "LastGameUI");
}

// -------------------------------------------------------------- last screen

TEST(LastScreen, QuestionNeedsAllSixKeysHeldInTheSameFrame) {
  using engine::Key;
  StoryRun run;
  run.start("Splash");  // the ad front comes with the first scene
  run.run_for(1.0);
  AdController* ads = AdController::Instance(*run.e);
  ASSERT_NE(ads, nullptr);
  // The banner is hidden by hand first, so seeing it again on the last screen proves that this
  // screen asked for it.
  ads->hidebanner();
  ASSERT_FALSE(run.hub->ads().banner_shown());
  run.start("LastGameUI");
  EXPECT_TRUE(run.hub->ads().banner_shown());
  auto& last = run.the<latGameManager>();
  EXPECT_TRUE(run.active("Canvas/HoldBs"));
  for (const char* p : {"Canvas/AreUSureUWantToExit", "Canvas/SoUAreNotSure", "Canvas/ByNoUMenNo", "Canvas/OkChill"})
    EXPECT_FALSE(run.active(p)) << p;

  // P stands last so that the loop below, which presses the first five entries, leaves out exactly
  // that key.
  const Key keys[] = {Key::LeftAlt, Key::Q, Key::G, Key::Z, Key::O, Key::P};
  // Five held, and the sixth only tapped and let go before the others: never all at once.
  run.e->input().tap(Key::P);
  run.step();
  // Pressed keys stay down until released, unlike the tap before, which is over by the time these
  // are held. Three frames with five keys must not raise the question.
  for (int i = 0; i < 5; ++i) run.e->input().press(keys[i]);
  run.step(3);
  EXPECT_FALSE(run.logged("Are You Sure?"));
  EXPECT_EQ(last.SpeackN, 0);
  EXPECT_TRUE(run.active("Canvas/HoldBs"));
  // The sixth key joins the five still held, and one frame is enough to move from the hold prompt
  // to the question.
  run.e->input().press(Key::P);
  run.step();
  EXPECT_TRUE(run.logged("Are You Sure?"));
  EXPECT_EQ(last.SpeackN, 1);
  EXPECT_FALSE(run.active("Canvas/HoldBs"));
  EXPECT_TRUE(run.active("Canvas/AreUSureUWantToExit"));
}

TEST(LastScreen, NextGameButtonLeadsToTheConsentScreen) {
  StoryRun run;
  run.start("LastGameUI");
  run.obj("Canvas/NextGame").get<engine::Button>()->click();
  run.step();
  EXPECT_EQ(run.e->scene_name(), "gamestart");
}

// ---------------------------------------------------- pause and frame rate

TEST(Pause, BackButtonTogglesAndResumeGameLeaves) {
  StoryRun run;
  run.start("SampleScene");
  auto& pause = run.the<PauseManager>();
  auto* audio = run.e->system<engine::AudioSystem>();
  EXPECT_FALSE(run.active("Canvas/PauseMenu"));
  EXPECT_TRUE(pause.CanPause);

  // Escape is read during a frame, so each tap needs a step before the state is checked.
  run.e->input().tap(engine::Key::Escape);
  run.step();
  EXPECT_TRUE(pause.IsPaused);
  EXPECT_FLOAT_EQ(run.e->time().scale, 0);
  EXPECT_TRUE(run.active("Canvas/PauseMenu"));
  EXPECT_TRUE(audio->paused_all());
  // Delayed calls of the level wait while paused: the fish does not die.
  auto& seat = run.the<SitDownTrigger>();
  // The call is scheduled while the time scale is 0. A whole second then passes, ten times its
  // delay, without it running.
  seat.invoke("fishDies", 0.1f);
  run.run_for(1.0);
  EXPECT_FALSE(seat.FishIsDead);

  run.e->input().tap(engine::Key::Escape);
  run.step();
  EXPECT_FALSE(pause.IsPaused);
  EXPECT_FLOAT_EQ(run.e->time().scale, 1);
  EXPECT_FALSE(audio->paused_all());

  run.e->input().tap(engine::Key::Escape);
  run.step();
  // The button's handler leaves the pause at once, so the checks below need no step, unlike those
  // after Escape.
  run.obj("Canvas/PauseMenu/Resume").get<engine::Button>()->click();
  EXPECT_FALSE(pause.IsPaused);
  EXPECT_FLOAT_EQ(run.e->time().scale, 1);
  EXPECT_FALSE(run.active("Canvas/PauseMenu"));
  // With the scale back at 1 the waiting call counts down its 0.1 s and finally runs: it was held,
  // not dropped.
  run.run_for(0.2);
  EXPECT_TRUE(seat.FishIsDead);

  // With `CanPause` off the same key press leaves the game running.
  pause.CanPause = false;
  run.e->input().tap(engine::Key::Escape);
  run.step();
  EXPECT_FALSE(pause.IsPaused);
}

TEST(FrameRate, SettlesAt62Or63WithAFrameTimeOf16Milliseconds) {
  StoryRun run(R"(scene: FpsFixture
objects: [{name: Counter, tag: FPS, components: [{behaviour: Fps}]}]
)");
  // A fixed screen size makes the label's geometry predictable.
  run.e->device().screen_width = 1280;
  run.e->device().screen_height = 720;
  // The scene is loaded directly and stepped by hand, because this test needs its own frame length
  // of 0.016 s.
  run.e->load_scene_now("FpsFixture");
  // The average approaches the frame time gradually, so it gets 300 frames to settle. 1 / 0.016 is
  // 62.5, which is why a tiny remainder may round the text to 62 or 63.
  for (int i = 0; i < 300; ++i) run.e->step(0.016f);
  auto& fps = run.the<Fps>();
  EXPECT_NEAR(fps.averageFrameTime, 0.016f, 1e-5f);
  const engine::OverlayLabel* label = engine::Overlay::of(*run.e)->find("fps");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->text == " 62 fps" || label->text == " 63 fps") << label->text;
  // Three percent of the height in whole numbers: 720 * 3 / 100 is 2160 / 100 = 21. The label's
  // height below is the same 21.
  EXPECT_EQ(label->size, 720 * 3 / 100);
  EXPECT_FLOAT_EQ(label->x, 0);
  EXPECT_FLOAT_EQ(label->y, 0);
  EXPECT_FLOAT_EQ(label->w, 1280);
  EXPECT_FLOAT_EQ(label->h, 21);
  // It follows real time, not the time scale.
  run.e->set_time_scale(0);
  // The second argument is the real frame time, here 0.032 s: 1 / 0.032 = 31.25. With the scale at
  // 0, a counter on game time could not reach this figure.
  for (int i = 0; i < 300; ++i) run.e->step(0.016f, 0.032f);
  // The label is looked up again instead of relying on the pointer from before the 300 frames.
  label = engine::Overlay::of(*run.e)->find("fps");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->text == " 31 fps" || label->text == " 32 fps") << label->text;
}

// ----------------------------------------------------------------- bubbles

TEST(Bubbles, BurstSetsTheEffectAndDelaysTheSoundBySamples) {
  // The fixture starts with settings the burst has to overrule, looping on and a duration of 9,
  // and it gives the two sizes in reverse, 2 as the minimum and 0.5 as the maximum.
  StoryRun run(R"(scene: BubbleFixture
objects:
  - name: Burst
    components:
      - particles: {looping: true, duration: 9, play_on_load: true}
      - audio: {clip: pop, length: 0.4, rate: 22050}
      - behaviour: BubbleParticles
        fields: {bubbleAudioSource: Burst#AudioSource, rate: 40, speed: 12, minSize: 2, maxSize: 0.5}
  - name: Manager
    components:
      - behaviour: BubbleManager
        fields: {DoBubbleOnAwake: true, _BubbleParticles: Burst, _BubbleParticleObject: Burst}
)");
  run.start("BubbleFixture");
  auto* fx = run.obj("Burst").get<engine::ParticleEffect>();
  auto* snd = run.obj("Burst").get<engine::AudioSource>();
  EXPECT_TRUE(fx->playing());
  EXPECT_FALSE(fx->looping);
  EXPECT_FLOAT_EQ(fx->duration, 1.5f);
  EXPECT_FLOAT_EQ(fx->emission_rate, 40);
  EXPECT_FLOAT_EQ(fx->start_speed, 12);
  // The sizes are put in order before use: the fields 2 and 0.5 become a range from 0.5 to 2.
  EXPECT_FLOAT_EQ(fx->start_size_min, 0.5f);
  EXPECT_FLOAT_EQ(fx->start_size_max, 2);
  // The sound is scheduled with the burst but not yet heard. The two checks below place its start
  // between 0.25 and 0.35 s.
  EXPECT_TRUE(snd->scheduled());
  run.run_for(0.25);
  EXPECT_FALSE(snd->playing());
  run.run_for(0.1);
  EXPECT_TRUE(snd->playing());
  // About 1.85 s have now passed, more than the burst's 1.5 s, so a looping effect would still be
  // playing.
  run.run_for(1.5);
  EXPECT_FALSE(fx->playing());  // one burst, no looping
  run.the<BubbleManager>().TurnoffBubble();
  EXPECT_FALSE(run.active("Burst"));
}

TEST(Bubbles, WithoutOnAwakeTheEffectStaysStopped) {
  // The particles are marked to play on load, so a stopped effect shows that the manager, without
  // `DoBubbleOnAwake`, holds them back.
  StoryRun run(R"(scene: QuietBubbles
objects:
  - name: Burst
    components:
      - particles: {play_on_load: true}
      - behaviour: BubbleParticles
  - name: Manager
    components: [{behaviour: BubbleManager, fields: {_BubbleParticles: Burst, _BubbleParticleObject: Burst}}]
)");
  run.start("QuietBubbles");
  EXPECT_FALSE(run.obj("Burst").get<engine::ParticleEffect>()->playing());
}

// ---------------------------------------------------- the restaurant level

// The first level, loaded, with its counter and seat.
class RestaurantLevel {
 public:
  // Loads the level before looking up its parts. Both pointers refer to components of SampleScene,
  // so they are valid only while that scene stays loaded.
  RestaurantLevel() {
    run.start("SampleScene");
    counter = &run.the<TableCollider>();
    seat = &run.the<SitDownTrigger>();
  }
  void to_counter() { run.put_player(run.obj("Counter").position()); }
  void to_seat() { run.put_player(run.obj("Seat/SitDownCollider").position()); }
  // A spot outside both the counter's and the seat's range, used to make the player leave.
  void away() { run.put_player({0, 0.9, -2}); }
  // Waits out the 0.4 s and dismisses the line.
  void dismiss() {
    run.run_for(0.45);
    run.use();
  }
  const std::string& inky() { return counter->InkyText->text; }
  const std::string& player() { return counter->PlayerText->text; }
  void order() {
    to_counter();
    run.use();
    dismiss();
    counter->ClawdyPattySelected();
    run.step();
    dismiss();
    dismiss();
    ASSERT_EQ(counter->subN, 0);
  }
  // Needs a finished order, since the seat refuses the player before that. The 7.3 s cover the
  // short blink before the seated view plus the seven seconds until the fish dies.
  void sit_until_fish_dies() {
    to_seat();
    run.use();
    run.run_for(7.3);
    ASSERT_TRUE(seat->FishIsDead);
  }

  // Owns the engine and the scene that `counter` and `seat` point into, so those two must not be
  // used beyond its life.
  StoryRun run;
  TableCollider* counter = nullptr;
  SitDownTrigger* seat = nullptr;
};

// Gives each test a freshly loaded level. The level class stands apart from the gtest fixture so
// that a plain test can also build several levels in a row.
class Restaurant : public ::testing::Test, public RestaurantLevel {};

TEST_F(Restaurant, FirstFrameSetsTheLevelUp) {
  EXPECT_EQ(counter->SpeackN, 1);
  EXPECT_EQ(counter->subN, 0);
  EXPECT_FALSE(counter->PlayerCanSit);
  EXPECT_TRUE(run.active("CounterDesk/CounterHighlight"));
  for (const char* p : {"WarehouseDoorTrigger", "Canvas/OrderList", "Canvas/CounterHint", "Canvas/Subtitle", "Seat/SitDownCollider",
                        "PlayerWantToExitt", "WarehouseDoor/DoorHighlight", "Seat/SeatHighlight"})
    EXPECT_FALSE(run.active(p)) << p;
  EXPECT_TRUE(run.obj("CounterDesk/Bubbles").get<engine::ParticleEffect>()->playing());
  // The walking speed is a static that outlives a run, so a 0 left by an earlier test must be
  // replaced by the level's start.
  EXPECT_FLOAT_EQ(FirstPersonController::SpeedM, 1);
}

TEST_F(Restaurant, LineCannotBeDismissedWithinPointFourSeconds) {
  to_counter();
  EXPECT_TRUE(counter->IsClose);
  EXPECT_TRUE(run.active("Canvas/CounterHint"));
  run.use();
  EXPECT_TRUE(run.logged("IsSpaming?"));
  EXPECT_EQ(counter->subN, 1);
  EXPECT_EQ(inky(), counter->Text01);
  EXPECT_FLOAT_EQ(FirstPersonController::SpeedM, 0);
  EXPECT_TRUE(run.active("PlayerWantToExitt"));
  run.run_for(0.3);
  run.use();
  EXPECT_EQ(counter->subN, 1);
  EXPECT_TRUE(run.active("Canvas/Subtitle"));
  run.run_for(0.1);
  run.use();
  EXPECT_EQ(counter->subN, 2);
}

TEST_F(Restaurant, OrderListFreezesTheLookAndOnlyTheBurgerMovesOn) {
  to_counter();
  run.use();
  dismiss();
  ASSERT_EQ(counter->subN, 2);
  EXPECT_TRUE(run.active("Canvas/OrderList"));
  EXPECT_FALSE(run.active("Canvas/Subtitle"));
  EXPECT_FLOAT_EQ(FirstPersonController::CamSpeedM, 0);
  // While the list is open the use gesture does nothing, even after the guard time: three attempts
  // leave `subN` at 2.
  for (int i = 0; i < 3; ++i) dismiss();
  EXPECT_EQ(counter->subN, 2);
  run.obj("Canvas/OrderList/ClawdyPatty").get<engine::Button>()->click();
  // The step lets the level react to the choice: it closes the list, releases the look and shows
  // the player's line.
  run.step();
  EXPECT_EQ(counter->subN, 3);
  EXPECT_FLOAT_EQ(FirstPersonController::CamSpeedM, 1);
  EXPECT_FALSE(run.active("Canvas/OrderList"));
  EXPECT_EQ(player(), counter->Text02);
  EXPECT_TRUE(run.active("Canvas/Subtitle/PlayerLine"));
  EXPECT_FALSE(run.active("Canvas/Subtitle/InkyLine"));
  dismiss();
  EXPECT_EQ(inky(), counter->Text03);
  EXPECT_TRUE(run.active("Seat/SeatHighlight"));
  // Dismissing the cashier's answer ends the talk: `subN` returns to 0, walking is released and
  // the seat's collider is switched on.
  dismiss();
  EXPECT_EQ(counter->subN, 0);
  EXPECT_TRUE(counter->PlayerCanSit);
  EXPECT_TRUE(counter->IsDone);
  EXPECT_FLOAT_EQ(FirstPersonController::SpeedM, 1);
  EXPECT_TRUE(run.active("Seat/SitDownCollider"));
  EXPECT_FALSE(run.active("Canvas/Subtitle"));
}

TEST_F(Restaurant, NoUseHintAtTheCounterUntilThePlayerHasSat) {
  order();
  away();
  EXPECT_FALSE(counter->IsClose);
  // Coming back after the order must not start a new talk. The hint stays hidden, and a use leaves
  // `subN` at 0 and the walking speed at 1.
  to_counter();
  EXPECT_FALSE(run.active("Canvas/CounterHint"));
  run.use();
  EXPECT_EQ(counter->subN, 0);
  EXPECT_FLOAT_EQ(FirstPersonController::SpeedM, 1);
}

TEST_F(Restaurant, SeatIsUnusableBeforeTheOrder) {
  // The level starts with this collider off. Switching it on by hand shows that the seat itself
  // refuses the player before the order, not just the missing collider.
  run.obj("Seat/SitDownCollider").set_active(true);
  to_seat();
  EXPECT_FALSE(seat->IsClose);
  run.use();
  run.run_for(0.3);
  EXPECT_FALSE(seat->seated);
}

TEST_F(Restaurant, FishDiesSevenSecondsAfterTheSeatedViewAndAnEarlyTouchDoesNothing) {
  order();
  to_seat();
  EXPECT_TRUE(run.active("Canvas/SeatHint"));
  run.use();
  EXPECT_TRUE(run.logged("Sit"));
  EXPECT_TRUE(run.active("Canvas/Blink"));
  while (!seat->seated) run.step();
  // The seven seconds count from the seated view, not from the use gesture, because the blink
  // comes in between.
  const double sat_at = run.e->time().clock;
  EXPECT_TRUE(run.active("Seat/SitCam"));
  EXPECT_TRUE(run.active("Tamble"));
  EXPECT_FALSE(run.active("FPSController"));
  EXPECT_FALSE(run.active("Seat/SeatHighlight"));
  // Holding the pointer before the fish dies does not stand the player up.
  run.e->input().press(engine::Key::Mouse0);
  // The one-second hold falls well within the seven seconds, before standing up is allowed.
  run.run_for(1.0);
  run.e->input().release(engine::Key::Mouse0);
  run.step();
  EXPECT_TRUE(seat->seated);
  EXPECT_FALSE(run.active("Canvas/Blink"));
  while (!seat->FishIsDead) run.step();
  // The fish dies on a frame boundary, so the measured time may be off by up to one frame, with a
  // little room for rounding.
  EXPECT_NEAR(run.e->time().clock - sat_at, 7.0, kDt + 1e-4);
  EXPECT_TRUE(run.active("FishTank/DeadFish"));
  EXPECT_FALSE(run.active("FishTank/NormalFish"));
  EXPECT_TRUE(run.active("Canvas/StandUpHint"));
  EXPECT_TRUE(run.active("DiningTable/TableHighlight"));
  EXPECT_TRUE(seat->PlayerCanStandUp);
  EXPECT_TRUE(run.logged("PlayerCanStandUp"));
}

TEST(RestaurantSeat, StandUpTouchLengthDecidesTheStage) {
  // A touch of one frame schedules one stand-up (stage 2); two frames or
  // more schedule several before the first runs, which carry on to stage 3.
  struct Case {
    int frames_held;
    int stage;
  };
  // The cases sit on either side of the limit, 1 and 2 frames, and 20 frames shows that a long
  // touch does not go beyond stage 3.
  for (Case c : {Case{1, 2}, Case{2, 3}, Case{20, 3}}) {
    // Each case needs its own level, since standing up changes the stage and cannot be undone.
    RestaurantLevel lvl;
    StoryRun& run = lvl.run;
    lvl.order();
    lvl.sit_until_fish_dies();
    run.e->input().press(engine::Key::Mouse0);
    run.step(c.frames_held);
    run.e->input().release(engine::Key::Mouse0);
    // The stand-ups are delayed calls, so the stage is read after half a second, when they have
    // all run.
    run.run_for(0.5);
    EXPECT_EQ(lvl.counter->SpeackN, c.stage) << c.frames_held << " frames";
    EXPECT_FALSE(lvl.seat->seated);
    EXPECT_FALSE(lvl.counter->IsDone);
    EXPECT_FALSE(lvl.counter->PlayerCanSit);
    EXPECT_TRUE(run.active("FPSController"));
    EXPECT_FALSE(run.active("Tamble"));
    EXPECT_FALSE(run.active("Seat/SitCam"));
    EXPECT_FALSE(run.active("FishTank/FishTrigger"));
    EXPECT_FALSE(run.active("Canvas/Blink"));
  }
}

TEST_F(Restaurant, SendOffRunsSixLinesAndOpensTheWarehouseDoor) {
  order();
  sit_until_fish_dies();
  run.e->input().press(engine::Key::Mouse0);
  // Four frames are more than one, so the player stands up straight into stage 3, where the
  // send-off begins.
  run.step(4);
  run.e->input().release(engine::Key::Mouse0);
  run.run_for(0.5);
  ASSERT_EQ(counter->SpeackN, 3);
  to_counter();
  EXPECT_TRUE(run.active("Canvas/CounterHint"));
  run.use();
  EXPECT_FLOAT_EQ(FirstPersonController::SpeedM, 0);
  // One line of the send-off: who speaks, and a pointer to the counter's own text, so the test
  // repeats no wording.
  struct Line {
    bool cashier;
    const std::string* text;
  };
  const Line lines[] = {{false, &counter->Text05}, {true, &counter->Text06}, {false, &counter->Text07},
                        {true, &counter->Text08},  {true, &counter->Text09}, {true, &counter->Text10}};
  for (std::size_t i = 0; i < 6; ++i) {
    // `subN` counts from 1 while a talk is running, so table entry 0 belongs to `subN` 1. 0 means
    // that no talk is open.
    EXPECT_EQ(counter->subN, static_cast<int>(i + 1));
    EXPECT_EQ(run.active("Canvas/Subtitle/InkyLine"), lines[i].cashier) << "line " << i + 1;
    EXPECT_EQ(run.active("Canvas/Subtitle/PlayerLine"), !lines[i].cashier) << "line " << i + 1;
    EXPECT_EQ(lines[i].cashier ? inky() : player(), *lines[i].text);
    EXPECT_FALSE(run.active("WarehouseDoorTrigger"));
    // The block is still up during the first line, which the player speaks, and is gone from the
    // second line on.
    if (i >= 1) {
      EXPECT_FALSE(run.active("PlayerWantToExitt"));  // the cashier lifts the exit block
    }
    // Moves to the next line. After the sixth it ends the talk, and that is what opens the door
    // checked below.
    dismiss();
  }
  EXPECT_EQ(counter->subN, 0);
  EXPECT_FLOAT_EQ(FirstPersonController::SpeedM, 1);
  EXPECT_FALSE(counter->PlayerCanSit);
  EXPECT_TRUE(run.active("WarehouseDoorTrigger"));
  EXPECT_TRUE(run.active("WarehouseDoor/DoorHighlight"));
  EXPECT_FALSE(run.active("Canvas/Subtitle"));
}

TEST_F(Restaurant, ConversationBegunInStageTwoShowsTheSendOffInsteadOfFreezing) {
  order();
  sit_until_fish_dies();
  run.e->input().press(engine::Key::Mouse0);
  // A single frame of touch leaves the level in stage 2, the state this test needs.
  run.step(1);
  run.e->input().release(engine::Key::Mouse0);
  run.run_for(0.5);
  ASSERT_EQ(counter->SpeackN, 2);
  to_counter();
  // Starting the talk moves the stage from 2 to 3 and shows Text05, the same first line as in the
  // regular send-off.
  run.use();
  EXPECT_FLOAT_EQ(FirstPersonController::SpeedM, 0);
  EXPECT_TRUE(run.active("Canvas/Subtitle"));
  EXPECT_EQ(player(), counter->Text05);
  EXPECT_EQ(counter->SpeackN, 3);
  // Six dismissals, one per line, must finish the talk as usual, give the player back the walking
  // speed and open the way to the warehouse.
  for (int i = 0; i < 6; ++i) dismiss();
  EXPECT_FLOAT_EQ(FirstPersonController::SpeedM, 1);
  EXPECT_TRUE(run.active("WarehouseDoorTrigger"));
}

}  // namespace
