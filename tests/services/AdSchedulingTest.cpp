// The timed ad scheduler and the placement rotator on the simulated SDK: the
// five-second countdown and the show at its end, the timer on game time, a
// second scheduler, the rotation's picks, and the non-personalised requests
// after a refusal.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ServicesTestRun.h"
#include "engine/ui/Text.h"
#include "services/ads/AdDataRotator.h"
#include "services/ads/AdManager.h"

using services_test::AdRun;

namespace {

const std::string k_level_start = "00000000000000b1";
const std::set<std::string> k_mid = {"00000000000000a1", "00000000000000a2", "00000000000000a3"};

platform::AdSimSettings always_filled() {
  platform::AdSimSettings s;
  s.fill = platform::AdFill::Always;
  s.latency = 0.5;
  return s;
}

struct SchedulerRun : AdRun {
  explicit SchedulerRun(float step_seconds) { start(always_filled(), "AdManagerFixture", step_seconds); }
  AdManager& manager() { return *run->find("Scheduler")->get<AdManager>(); }
  engine::SceneObject& label_object() { return *run->find_including_inactive("Canvas/Countdown"); }
  const std::string& label() { return label_object().get<engine::Text>()->text; }
  bool label_shown() { return label_object().active_in_hierarchy(); }
  int shown() { return sdk().stats().interstitials_shown; }
};

}  // namespace

TEST(AdManager, CountdownShowsFiveToOneThenTheInterstitialOfItsPlacement) {
  SchedulerRun r(1.0f);
  r.step(3);  // the SDK initialises and the first placement loads
  // An ad of the level-start placement is ready, so the countdown's end shows it.
  r.sdk().load_interstitial(k_level_start);
  r.step();
  ASSERT_TRUE(r.sdk().is_interstitial_ready(k_level_start));
  EXPECT_FALSE(r.label_shown());

  r.manager().showLevelStartInter();
  EXPECT_EQ(r.ad()->_adUnitId, k_level_start);
  std::vector<std::string> seen{r.label()};
  while (r.label_shown() && seen.size() < 10) {
    EXPECT_EQ(r.shown(), 0) << "nothing is shown while counting";
    r.step();
    seen.push_back(r.label_shown() ? r.label() : "(hidden)");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Ad in 5...", "Ad in 4...", "Ad in 3...", "Ad in 2...", "Ad in 1...",
                                            "(hidden)"}));
  EXPECT_EQ(r.label(), "");
  r.step();  // the SDK puts it on screen
  EXPECT_EQ(r.shown(), 1);
  EXPECT_EQ(r.sdk().shown_ad()->unit, k_level_start);
  // The sequence's end moved the placement on to a mid-play one.
  EXPECT_TRUE(k_mid.count(r.ad()->_adUnitId)) << r.ad()->_adUnitId;
}

TEST(AdManager, CountdownRoundsUpAtShortFrames) {
  EXPECT_EQ(AdManager::countdown_text(5.0f), "Ad in 5...");
  EXPECT_EQ(AdManager::countdown_text(4.01f), "Ad in 5...");
  EXPECT_EQ(AdManager::countdown_text(0.2f), "Ad in 1...");
}

TEST(AdManager, LevelStartWithNothingLoadedShowsNothingButLoadsItForLater) {
  SchedulerRun r(1.0f);
  r.step(3);
  r.manager().showLevelStartInter();
  r.step(8);
  EXPECT_EQ(r.sdk().stats().interstitial_show_calls, 0) << "the readiness check drops the show";
  bool loaded = false;
  for (const auto& rec : r.sdk().records())
    loaded = loaded || (rec.action == platform::AdAction::Load && rec.unit == k_level_start);
  EXPECT_TRUE(loaded) << "the countdown's end asks for an ad of the level-start placement";
  EXPECT_TRUE(k_mid.count(r.ad()->_adUnitId));
}

TEST(AdManager, TimedCountdownsComeWithinTheClampOnGameTimeOnlyWhilePlaying) {
  SchedulerRun r(0.5f);
  AdManager& m = r.manager();
  std::vector<double> starts;
  bool was_shown = false;
  auto run_watching = [&](double seconds) {
    for (int i = 0; i < int(seconds / 0.5); ++i) {
      r.step();
      if (r.label_shown() && !was_shown) starts.push_back(r.run->time().clock);
      was_shown = r.label_shown();
    }
  };
  r.step();  // the first frame: Playing, the first interval drawn
  EXPECT_EQ(m.currentGameState, GameState::Playing);
  const double first_frame = r.run->time().clock;
  run_watching(400);
  ASSERT_GE(starts.size(), 4u);
  EXPECT_GE(starts[0] - first_frame, 60.0);
  EXPECT_LE(starts[0] - first_frame, 90.5);
  for (std::size_t i = 1; i < starts.size(); ++i) {
    EXPECT_GE(starts[i] - starts[i - 1], 60.0) << i;
    EXPECT_LE(starts[i] - starts[i - 1], 90.5) << i;
  }

  // Time scale 0: game time stands, and so does the timer.
  const std::size_t before = starts.size();
  r.run->set_time_scale(0);
  run_watching(300);
  EXPECT_EQ(starts.size(), before);
  r.run->set_time_scale(1);

  // Outside Playing the timer stands too; startPlay with the time passed starts one at once.
  m.endPlaying();
  EXPECT_FALSE(m.isPlaying());
  run_watching(200);
  EXPECT_EQ(starts.size(), before);
  m.startPlay();
  run_watching(0.5);
  EXPECT_EQ(starts.size(), before + 1) << "the stored nextAdTime had passed";
}

TEST(AdManager, ASecondSchedulerRemovesItsOwnObject) {
  SchedulerRun r(0.5f);
  r.step();
  EXPECT_EQ(r.run->find("SecondScheduler"), nullptr);
  EXPECT_EQ(AdManager::_Instance, &r.manager());
}

TEST(AdDataRotator, PicksNeverRepeatAndFewerThanTwoPlacementsDoNotHang) {
  AdRun r;
  r.start(always_filled(), "AdManagerFixture", 0.5f);
  struct Case {
    std::vector<std::string> placements;
    std::vector<std::string> first_picks;  // empty: only checked for no repeats
  };
  const Case cases[] = {
      {{"a", "b"}, {"b", "a", "b", "a", "b", "a"}},  // strictly alternating, the second entry first
      {{"a", "b", "c", "d"}, {}},
      {{"only"}, {"only", "only", "only"}},
      {{}, {"", ""}},
  };
  for (const Case& c : cases) {
    auto& rot = r.run->create_object("Rotator").add<AdDataRotator>();
    rot.interRotatedData = c.placements;
    auto warnings = [&] {
      int n = 0;
      for (const auto& l : r.run->log().lines()) n += l.find("no mid-play placements") != std::string::npos;
      return n;
    };
    const int warnings_before = warnings();
    std::vector<std::string> picks;
    for (int i = 0; i < 200; ++i) picks.push_back(rot.getMiddleInterData());
    if (!c.first_picks.empty())
      EXPECT_EQ(std::vector<std::string>(picks.begin(), picks.begin() + long(c.first_picks.size())), c.first_picks);
    if (c.placements.size() >= 2) {
      std::map<std::string, int> counts;
      for (std::size_t i = 0; i < picks.size(); ++i) {
        if (i > 0) EXPECT_NE(picks[i], picks[i - 1]) << "pick " << i;
        counts[picks[i]]++;
      }
      EXPECT_EQ(counts.size(), c.placements.size()) << "every placement comes up";
    }
    if (c.placements.empty()) EXPECT_EQ(warnings() - warnings_before, 200) << "one line a call";
    r.run->destroy_immediate(rot.object());
  }
}

// The scheduler takes its first placement on its first frame, which may come
// before or after the rotator's: with two placements every pick must be the
// other one, whatever the order of the two on their object.
TEST(AdDataRotator, NoPlacementTwiceInARowWhateverTheOrderOfTheComponents) {
  const std::string manager = R"(
      - behaviour: AdManager
        fields: {useTimedAds: false, adsClamp: [60, 90]})";
  const std::string rotator = R"(
      - behaviour: AdDataRotator
        fields: {interRotatedData: ["00000000000000a1", "00000000000000a2"]})";
  struct Case {
    const char* name;
    std::string components;
  };
  const Case cases[] = {{"SchedulerFirst", manager + rotator}, {"RotatorFirst", rotator + manager}};
  for (const Case& c : cases) {
    AdRun r;
    const std::string scene = std::string("RotationOrder") + c.name;
    ASSERT_TRUE(r.content->add_scene_text("scene: " + scene +
                                              "\nobjects:\n  - name: Ads\n    components: [{behaviour: AdController}]\n"
                                              "  - name: Scheduler\n    components:" + c.components + "\n",
                                          scene + ".yaml"))
        << r.content->errors().back().what();
    r.start(always_filled(), scene, 0.5f);
    r.step();  // both first frames, and the scheduler's first pick
    AdManager& m = *r.run->find("Scheduler")->get<AdManager>();
    std::vector<std::string> picks{r.ad()->_adUnitId};
    for (int i = 0; i < 5; ++i) picks.push_back(m.getMiddleInterData());
    EXPECT_EQ(picks.front(), "00000000000000a2") << c.name << ": the first pick is never the first entry";
    for (std::size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]) << c.name << ", pick " << i;
  }
}

TEST(AdController, NonPersonalisedRequestsOnlyAfterARefusal) {
  AdRun r;
  r.start(always_filled(), "AdFrontFixture", 0.5f);
  r.run_for(2);
  const auto& records = r.sdk().records();
  std::size_t before = records.size();
  ASSERT_GT(r.sdk().stats().interstitials_requested, 0);
  for (const auto& rec : records) EXPECT_FALSE(rec.non_personalised);

  r.ad()->setNonPersonalisedAds(true);
  r.ad()->LoadInterstitial();
  r.ad()->LoadRewardedAd();
  r.ad()->ShowInterstitial();
  r.run_for(2);
  r.sdk().close_shown();  // the reload after the close asks the same way
  r.run_for(2);
  int loads_after = 0;
  for (std::size_t i = before; i < records.size(); ++i)
    if (records[i].action == platform::AdAction::Load) {
      ++loads_after;
      EXPECT_TRUE(records[i].non_personalised) << i;
    }
  EXPECT_GE(loads_after, 3);
  EXPECT_EQ(r.sdk().stats().non_personalised_requests, loads_after);
}

TEST(AdScripts, ExpectationsSeeTheCountdownThePlacementAndNonPersonalisedRequests) {
  services_test::ScriptRun s;
  auto r = s.run(R"(start: AdManagerFixture
ads: {fill: always, latency: 0.5}
steps:
  - wait: 2
  - call: {behaviour: AdManager, object: Scheduler, op: showLevelStartInter}
  - expect: {ads: {placement: "00000000000000b1"}}
  - expect: {text: {object: Canvas/Countdown, equals: "Ad in 5..."}}
  - expect: {text: {object: Canvas/Countdown, equals: "Ad in 1..."}, within: 5}
  - expect: {active: {Canvas/Countdown: false}, within: 1}
  - expect: {not: {ads: {placement: "00000000000000b1"}}}
  - expect: {ads: {non_personalised_requests: 0, personalised_requests: {at_least: 2}}}
  - call: {behaviour: AdController, op: setNonPersonalisedAds, arg: true}
  - call: {behaviour: AdController, op: LoadInterstitial}
  - expect: {ads: {non_personalised_requests: 1}}
)");
  EXPECT_EQ(r.exit_code, 0) << r.message;

  // A wrong placement says what it found.
  services_test::ScriptRun wrong;
  r = wrong.run("start: AdManagerFixture\nsteps:\n  - frames: 1\n  - expect: {ads: {placement: nothing}}\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.message.find("placement is 00000000000000a"), std::string::npos) << r.message;
}

// After a refusal on the consent screen every later request asks for
// non-personalised ads; none did before.
TEST(AdScripts, ConsentRefusalMakesLaterRequestsNonPersonalised) {
  services_test::ScriptRun s;
  auto r = s.run(R"(start: gamestart
ads: {fill: always, latency: 0.5, ad_duration: 1, auto_close: true}
steps:
  - expect: {ads: {interstitials_loaded: 1}, within: 3}
  - expect: {ads: {non_personalised_requests: 0}}
  - click: {ui: Canvas/Panel1/ButtonNo}
  - expect: {field: {behaviour: AdController, name: nonPersonalisedAds, equals: true}}
  - expect: {ads: {non_personalised_requests: {at_least: 1}}, within: 5}
)");
  EXPECT_EQ(r.exit_code, 0) << r.message;
  const auto& records = s.hub().ads().records();
  bool refused = false;
  for (const auto& rec : records) {
    if (rec.action == platform::AdAction::Show) refused = true;  // the refusal's interstitial
    if (rec.action == platform::AdAction::Load) EXPECT_EQ(rec.non_personalised, refused) << rec.unit;
  }
}

// Each scene holds its own scheduler: the one of the scene loaded next is not
// taken for a second one.
TEST(AdScripts, TheNextSceneKeepsItsOwnScheduler) {
  services_test::ScriptRun s;
  auto r = s.run(R"(start: AdManagerFixture
steps:
  - frames: 1
  - load: AdManagerFixture
  - frames: 1
  - expect: {exists: Scheduler}
  - expect: {not: {exists: SecondScheduler}}
  - expect: {field: {behaviour: AdManager, object: Scheduler, name: currentGameState, equals: 1}}
)");
  EXPECT_EQ(r.exit_code, 0) << r.message;
}
