// The ad front on the simulated SDK: start-up, the retry back-off, show
// requests, rewards, one log line per event, Instance and keeping alive.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "ServicesTestRun.h"
#include "engine/runtime/EngineModules.h"
#include "services/register_services.h"

using platform::AdFormat;
using services_test::AdRun;

namespace {

platform::AdSimSettings quick(platform::AdFill fill, double latency = 0) {
  platform::AdSimSettings s;
  s.fill = fill;
  s.latency = latency;
  return s;
}

// Gaps between successive load requests.
std::vector<double> gaps(const std::vector<double>& times) {
  std::vector<double> out;
  for (std::size_t i = 1; i < times.size(); ++i) out.push_back(times[i] - times[i - 1]);
  return out;
}

}  // namespace

TEST(AdController, StartUpTakesTheSettingsAndPreparesEveryKind) {
  AdRun r;
  r.start(quick(platform::AdFill::Always, 0.5));
  AdController* ad = r.ad();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->object().name(), "AdController");
  EXPECT_EQ(ad->defaultInterstitialAdUnitId, services_test::interstitial_unit);
  EXPECT_EQ(ad->_adUnitId, services_test::interstitial_unit);  // the scene left it empty
  EXPECT_EQ(ad->rewardedAdUnitId, services_test::rewarded_unit);
  EXPECT_EQ(r.sdk().sdk_key(), services_test::test_config().get_or("ads.sdk_key", ""));
  // Scripts may see that a key is set, never the key.
  const auto* f = r.registry.of<AdController>()->field("sdkKey");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->get(*ad).to_string().find("test-key"), std::string::npos);

  r.run_for(2);
  EXPECT_TRUE(r.has_line("Ad SDK initialised"));
  EXPECT_EQ(r.load_times(AdFormat::Interstitial).size(), 1u);
  EXPECT_EQ(r.load_times(AdFormat::Rewarded).size(), 1u);
  EXPECT_TRUE(r.sdk().is_interstitial_ready(services_test::interstitial_unit));
  EXPECT_TRUE(r.sdk().is_rewarded_ready(services_test::rewarded_unit));
  // The banner and medium rectangle exist but are not shown; the banner is black on top.
  EXPECT_FALSE(r.sdk().banner_shown());
  EXPECT_FALSE(r.sdk().mrec_shown());
  ad->showbanner();
  r.step();
  auto views = r.sdk().views_on_screen();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0].unit, services_test::banner_unit);
  EXPECT_EQ(views[0].position, platform::AdViewPosition::TopCenter);
  EXPECT_EQ(views[0].background, (platform::AdColor{0, 0, 0, 1}));
  ad->hidebanner();
  ad->showmrec();
  r.step();
  views = r.sdk().views_on_screen();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0].position, platform::AdViewPosition::BottomCenter);
}

// A zero latency answers the creation's initialise before anyone listens; the
// first frame's second initialise is what gets heard.
TEST(AdController, InitialisesWithoutLatencyToo) {
  AdRun r;
  r.start(quick(platform::AdFill::Always, 0));
  r.step(3);
  EXPECT_EQ(r.lines("Ad SDK initialised"), 1);
  EXPECT_EQ(r.lines("Interstitial loaded"), 1);
}

TEST(AdController, FailedLoadsBackOffFromTwoToSixtyFourSecondsAndResetOnSuccess) {
  AdRun r;
  r.start(quick(platform::AdFill::Never));
  // Seven failures of each kind: 2, 4, 8, 16, 32, 64, 64 s between them (the
  // answer to each load arrives one frame, 0.25 s, after its request).
  r.run_for(193);
  const std::vector<double> expected = {2.25, 4.25, 8.25, 16.25, 32.25, 64.25, 64.25};
  for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
    auto g = gaps(r.load_times(format));
    ASSERT_GE(g.size(), expected.size()) << platform::ad_format_name(format);
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_NEAR(g[i], expected[i], 1e-6) << platform::ad_format_name(format) << " gap " << i;
  }
  EXPECT_EQ(r.ad()->interstitialRetryAttempt, 8);
  EXPECT_EQ(r.ad()->rewardedRetryAttempt, 8);
  EXPECT_EQ(r.lines("Interstitial failed to load with error code: NoFill"), 8);
  EXPECT_EQ(r.lines("Rewarded ad failed to load with error code: NoFill"), 8);

  // The network comes back: the next retry loads and the counter starts again.
  r.hub().set_ad_settings(quick(platform::AdFill::Always));
  r.run_for(65);
  EXPECT_EQ(r.ad()->interstitialRetryAttempt, 0);
  EXPECT_TRUE(r.has_line("Interstitial loaded"));

  // The next failure waits 2 s again: show the loaded ad, let it close, and its reload fails.
  r.hub().set_ad_settings(quick(platform::AdFill::Never));
  r.ad()->ShowInterstitial();
  r.run_for(8.25);  // the ad plays 5 s and closes, its reload fails, a retry follows 2 s later and fails
  auto times = r.load_times(AdFormat::Interstitial);
  ASSERT_GE(times.size(), 2u);
  EXPECT_NEAR(times.back() - times[times.size() - 2], 2.25, 1e-6);
  EXPECT_EQ(r.ad()->interstitialRetryAttempt, 2);
}

TEST(AdController, DisplayFailureReloadsAtOnceAndKeepsTheCounter) {
  AdRun r;
  platform::AdSimSettings s = quick(platform::AdFill::Always);
  s.display_failure_probability = 1;
  r.start(s);
  r.step(4);
  ASSERT_TRUE(r.sdk().is_interstitial_ready(services_test::interstitial_unit));
  r.ad()->interstitialRetryAttempt = 3;
  const std::size_t loads = r.load_times(AdFormat::Interstitial).size();
  r.ad()->ShowInterstitial();
  r.step();  // display failed arrives; the handler reloads in that same frame
  EXPECT_TRUE(r.has_line("Interstitial failed to display with error code: DisplayFailed"));
  auto times = r.load_times(AdFormat::Interstitial);
  ASSERT_EQ(times.size(), loads + 1);
  EXPECT_DOUBLE_EQ(times.back(), r.run->time().unscaled_clock);
  EXPECT_EQ(r.ad()->interstitialRetryAttempt, 3);
}

TEST(AdController, ShowInterstitialWithNothingLoadedDoesNothingButShowintersAsksAnyway) {
  AdRun r;
  r.start(quick(platform::AdFill::Never));
  r.step(4);
  const std::size_t records = r.sdk().records().size();
  const std::size_t log_lines = r.run->log().size();
  r.ad()->ShowInterstitial();
  EXPECT_EQ(r.sdk().records().size(), records);  // not asked to show, and no load either
  EXPECT_EQ(r.sdk().stats().interstitial_show_calls, 0);
  EXPECT_EQ(r.run->log().size(), log_lines);

  // showinters hands the request to the SDK unchecked: it fails to display and reloads.
  r.ad()->showinters();
  r.step();
  EXPECT_EQ(r.sdk().stats().interstitial_show_calls, 1);
  EXPECT_TRUE(r.has_line("Interstitial failed to display with error code: FullscreenAdNotReady"));
}

TEST(AdController, ANewPlacementIsCheckedShownAndLoadedOnlyByItself) {
  AdRun r;
  r.start(quick(platform::AdFill::Always));
  r.step(4);
  ASSERT_TRUE(r.sdk().is_interstitial_ready(services_test::interstitial_unit));
  r.ad()->setMidInterAdUnitId("00000000000000a1");
  r.ad()->ShowInterstitial();  // the new unit has nothing loaded
  EXPECT_EQ(r.sdk().stats().interstitial_show_calls, 0);
  r.ad()->LoadInterstitial();
  r.step(2);
  r.ad()->ShowInterstitial();
  ASSERT_TRUE(r.sdk().shown_ad());
  EXPECT_EQ(r.sdk().shown_ad()->unit, "00000000000000a1");
  EXPECT_TRUE(r.sdk().is_interstitial_ready(services_test::interstitial_unit));  // the old one is untouched
}

TEST(AdController, AnEarnedRewardStaysWatchedThroughScenesAndSkippedAds) {
  AdRun r;
  r.start(quick(platform::AdFill::Always));
  r.step(4);
  AdController* ad = r.ad();
  EXPECT_FALSE(ad->rewardwatched);
  // Closed early: no reward.
  ad->showrewared();
  r.step();
  r.sdk().close_shown();
  r.step(2);
  EXPECT_FALSE(ad->rewardwatched);
  EXPECT_TRUE(r.has_line("Rewarded ad dismissed"));
  // Played through: the reward.
  r.step(2);
  ad->showrewared();
  r.run_for(6);
  EXPECT_TRUE(ad->rewardwatched);
  EXPECT_EQ(r.lines("Rewarded ad received reward"), 1);

  r.run->load_scene("ServicesEmpty");
  r.step();
  ASSERT_EQ(AdController::Instance(*r.run), ad);
  platform::AdSimSettings skipped = quick(platform::AdFill::Always);
  skipped.reward = platform::AdRewardMode::Skipped;
  r.hub().set_ad_settings(skipped);
  ad->showrewared();
  r.run_for(6);
  EXPECT_TRUE(ad->rewardwatched);
  EXPECT_EQ(r.lines("Rewarded ad received reward"), 1);
}

// Every event kind writes its own line, once per event, also when the
// Initialize operations are called again to have a fresh ad loaded.
TEST(AdController, WritesOneLogLinePerSdkEvent) {
  AdRun r;
  platform::AdSimSettings s = quick(platform::AdFill::Always);
  s.banner_refresh = 1;
  r.start(s);
  r.step(4);
  AdController* ad = r.ad();
  ad->InitializeInterstitialAds();
  ad->InitializeRewardedAds();
  ad->InitializeBannerAds();
  ad->showbanner();
  ad->showmrec();
  r.run_for(1.5);
  r.sdk().click_view(services_test::banner_unit);
  r.sdk().click_view(services_test::mrec_unit);
  ad->ShowInterstitial();
  r.run_for(6);
  ad->showrewared();
  r.step();
  r.sdk().click_shown();
  r.run_for(6);
  // Then every load fails: the views' reloads, the reloads after the ads
  // still loaded were shown, and the shows that find nothing loaded.
  platform::AdSimSettings never = quick(platform::AdFill::Never);
  never.banner_refresh = 1;
  r.hub().set_ad_settings(never);
  r.run_for(1.5);
  ad->ShowInterstitial();
  r.run_for(6);
  ad->showrewared();
  r.run_for(6);
  ad->showinters();
  ad->showrewared();
  r.run_for(1);

  const char* lines[] = {
      "Ad SDK initialised",
      "Interstitial loaded",
      "Interstitial failed to load with error code: NoFill",
      "Interstitial failed to display with error code: FullscreenAdNotReady",
      "Interstitial dismissed",
      "Interstitial revenue paid",
      "Rewarded ad loaded",
      "Rewarded ad failed to load with error code: NoFill",
      "Rewarded ad failed to display with error code: FullscreenAdNotReady",
      "Rewarded ad displayed",
      "Rewarded ad clicked",
      "Rewarded ad dismissed",
      "Rewarded ad received reward",
      "Rewarded ad revenue paid",
      "Banner ad loaded",
      "Banner ad failed to load with error code: NoFill",
      "Banner ad clicked",
      "Banner ad revenue paid",
      "MRec ad loaded",
      "MRec ad failed to load with error code: NoFill",
      "MRec ad clicked",
      "MRec ad revenue paid",
  };
  for (const char* line : lines) EXPECT_TRUE(r.has_line(line)) << line;

  const platform::AdStats& st = r.sdk().stats();
  EXPECT_EQ(r.lines("Ad SDK initialised"), 1);
  EXPECT_EQ(r.lines("Interstitial loaded"), st.interstitials_loaded);
  EXPECT_EQ(r.lines("Interstitial failed to load with error code: NoFill"), st.interstitials_failed_to_load);
  EXPECT_EQ(r.lines("Interstitial dismissed"), st.interstitials_shown);
  EXPECT_EQ(r.lines("Rewarded ad loaded"), st.rewarded_loaded);
  EXPECT_EQ(r.lines("Rewarded ad displayed"), st.rewarded_shown);
  EXPECT_EQ(r.lines("Rewarded ad clicked"), 1);
  EXPECT_EQ(r.lines("Banner ad clicked"), 1);
}

// Answers are delivered at the start of the frame in which they are due, on
// the thread that steps the engine, in the order they were caused.
TEST(AdController, EventsArriveOnTheMainThreadInTheFrameTheyAreDue) {
  AdRun r;
  r.start(quick(platform::AdFill::Always, 0.5));
  struct Heard {
    std::string what;
    double clock;
    std::thread::id thread;
  };
  std::vector<Heard> heard;
  auto note = [&](const char* what) {
    return [&heard, &r, what](const std::string&, const platform::AdInfo&) {
      heard.push_back({what, r.run->time().unscaled_clock, std::this_thread::get_id()});
    };
  };
  r.sdk().interstitial.loaded.subscribe(note("interstitial"));
  r.sdk().rewarded.loaded.subscribe(note("rewarded"));
  r.sdk().banner.loaded.subscribe(note("banner"));
  r.step(6);
  // Initialised at 0.5 s (asked at creation); the loads it asks for answer at 1.0 s;
  // the banner starts loading on the next frame after initialisation, 0.75 s, and answers at 1.25 s.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].what, "interstitial");
  EXPECT_EQ(heard[1].what, "rewarded");
  EXPECT_EQ(heard[2].what, "banner");
  EXPECT_DOUBLE_EQ(heard[0].clock, 1.0);
  EXPECT_DOUBLE_EQ(heard[1].clock, 1.0);
  EXPECT_DOUBLE_EQ(heard[2].clock, 1.25);
  for (const auto& h : heard) EXPECT_EQ(h.thread, std::this_thread::get_id());
  // The ad front's log lines follow the same order.
  const auto& log = r.run->log();
  EXPECT_LT(log.find("Ad SDK initialised"), log.find("Interstitial loaded"));
  EXPECT_LT(log.find("Interstitial loaded"), log.find("Rewarded ad loaded"));
  EXPECT_LT(log.find("Rewarded ad loaded"), log.find("Banner ad loaded"));
}

TEST(AdController, InstanceFindsTheFirstKeepsItAcrossLoadsAndIsNullWithoutOne) {
  AdRun r;
  r.start(quick(platform::AdFill::Always), "ServicesEmpty");
  EXPECT_EQ(AdController::Instance(*r.run), nullptr);
  // A caller without an ad front goes on; the skipped call is logged.
  EXPECT_FALSE(AdController::Call(*r.run, &AdController::showinters));
  EXPECT_FALSE(AdController::Call(*r.run, &AdController::setMidInterAdUnitId, std::string("00000000000000a1")));
  EXPECT_TRUE(r.has_line("warning: AdController: no ad front in the loaded scenes; the ad call is skipped"));

  r.start(quick(platform::AdFill::Always));
  r.step(4);
  AdController* first = AdController::Instance(*r.run);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(AdController::Call(*r.run, &AdController::setMidInterAdUnitId, std::string("00000000000000a1")));
  EXPECT_EQ(first->_adUnitId, "00000000000000a1");

  // A later scene with a second ad front: the first stays, with the tree it sits in.
  r.run->load_scene("AdFrontNext");
  r.step(4);
  EXPECT_EQ(r.run->scene_name(), "AdFrontNext");
  EXPECT_NE(r.run->find("Services"), nullptr);
  EXPECT_EQ(AdController::Instance(*r.run), first);
  auto all = r.run->find_components<AdController>();
  ASSERT_EQ(all.size(), 2u);
  AdController* second = all[0] == first ? all[1] : all[0];
  EXPECT_EQ(second->_adUnitId, "00000000000000ff");
  EXPECT_EQ(second->object().name(), "AdController");

  // The first one destroyed: Instance finds the other, never the one gone.
  r.run->destroy(*r.run->find("Services"));
  r.step();
  EXPECT_EQ(AdController::Instance(*r.run), second);
}

TEST(AdController, RewardedInterstitialOperationsDoNothing) {
  AdRun r;
  r.start(quick(platform::AdFill::Always));
  r.step(4);
  const std::size_t records = r.sdk().records().size();
  const std::size_t lines = r.run->log().size();
  for (int i = 0; i < 3; ++i) {
    r.ad()->InitializeRewardedInterstitialAds();
    r.ad()->LoadRewardedInterstitialAd();
  }
  r.step(2);
  EXPECT_EQ(r.sdk().records().size(), records);
  EXPECT_EQ(r.run->log().size(), lines);
}

TEST(AdController, WithoutPlatformServicesEveryOperationIsHarmless) {
  engine::Registry reg;
  engine::register_engine_components(reg);
  services::register_services(reg);
  engine::Content content(reg);
  content.load_scenes(SERVICES_TEST_DIR "/scenes");
  engine::Engine e(reg, &content);
  engine::install_engine_systems(e);
  e.load_scene_now("AdFrontFixture");
  e.step(0.25f);
  AdController* ad = AdController::Instance(e);
  ASSERT_NE(ad, nullptr);
  ad->InitializeInterstitialAds();
  ad->InitializeRewardedAds();
  ad->InitializeBannerAds();
  ad->ShowInterstitial();
  ad->showinters();
  ad->showrewared();
  ad->showbanner();
  e.step(0.25f);
  EXPECT_TRUE(e.log().contains("AdController: this run has no platform services; ads are off"));
}

// Loading the first scene again brings its ad front again: the kept-alive one
// stays the instance and the newcomer removes itself before it reaches the
// SDK, so a hundred reloads leave one ad front, one set of listeners and no
// extra loads.
TEST(AdController, ReloadingTheFirstSceneKeepsOneAdFrontAndItsListeners) {
  AdRun r;
  r.start(quick(platform::AdFill::Always));
  r.step(4);
  AdController* first = r.ad();
  ASSERT_TRUE(first);
  const std::size_t listeners = r.sdk().on_initialized.size() + r.sdk().rewarded.loaded.size();
  const int loaded = r.lines("Rewarded ad loaded");
  for (int i = 0; i < 100; ++i) {
    r.run->load_scene("AdFrontFixture");
    r.step();
  }
  r.run_for(2);
  EXPECT_EQ(r.run->find_components<AdController>(true).size(), 1u);
  EXPECT_EQ(r.ad(), first);
  EXPECT_EQ(r.sdk().on_initialized.size() + r.sdk().rewarded.loaded.size(), listeners);
  EXPECT_EQ(r.lines("Rewarded ad loaded"), loaded);
  EXPECT_EQ(r.lines("AdController on \"Ads\": \"AdFrontFixture\" was loaded again and its ad front is kept alive; "
                    "this one removes itself"),
            100);
}
