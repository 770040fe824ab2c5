// The consent screen (UI_policy) and the chapter game's ad hook (UI_admob)
// with the run's platform services and a real ad front over the simulated
// ad SDK.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ChapterRun.h"
#include "chapter/flow/SaveLoadG.h"
#include "chapter/register_chapter.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/core/SceneObject.h"
#include "platform/ads_sdk/AdSimulator.h"
#include "platform/config/Config.h"
#include "services/ads/AdController.h"
#include "services/ads/UI_admob.h"
#include "services/ads/UI_policy.h"
#include "services/platform/PlatformHub.h"
#include "services/register_services.h"

using V = VariblesGlobal;

namespace {

// Sets the interstitial request in its frame while armed, as the level
// start, the mode screen and the enemies do.
class AdRequester : public engine::Behaviour {
 public:
  bool armed = false;
  static void describe(engine::Describe<AdRequester>& d) { d.NS_STATE(armed); }
  void on_frame() override {
    // The flag is cleared below in the same frame, so arming gives one request, not one per frame.
    if (armed) V::ShowADinter = true;
    armed = false;
  }
};

// The policy's three fields refer to the panel objects by name, and active() looks them up by the
// same names, so a rename has to be made in both places.
constexpr const char* k_gamestart = R"(scene: gamestart
objects:
  - name: AdFront
    components: [{behaviour: AdController}]
  - name: Panel1
  - name: Panel2
  - name: Panel3
  - name: Policy
    components:
      - behaviour: UI_policy
        fields: {Panel1: Panel1, Panel2: Panel2, Panel3: Panel3}
)";

// Two requesters let one frame raise the same request twice. There is no ad front here: it comes
// along from gamestart, or the test creates one.
constexpr const char* k_main = R"(scene: main
objects:
  - name: Admob
    components: [{behaviour: UI_admob}]
  - name: First
    components: [{behaviour: AdRequester}]
  - name: Second
    components: [{behaviour: AdRequester}]
)";

// Holds neither the hook nor an ad front, for checking what a launch does by itself and what
// remains once the hook's scene is gone.
constexpr const char* k_elsewhere = R"(scene: elsewhere
objects:
  - name: Empty
)";

// Every identifier under `chapter_ads` is different, so a value copied to the wrong variable fails
// its comparison.
constexpr const char* k_settings = R"(ads:
  sdk_key: "test-sdk-key"
  interstitial_unit: "00000000000000a1"
  rewarded_unit: "00000000000000a2"
  banner_unit: "00000000000000a3"
  mrec_unit: "00000000000000a4"
chapter_ads:
  app_id: "app~1"
  banner_unit: "app/banner"
  interstitial_unit: "app/inter"
  rewarded_unit: "app/rewarded"
)";

// Step counts in the tests convert through this: 300 steps are 5 s and 600 are 10 s.
constexpr float k_dt = 1 / 60.f;

// Drives a whole run by hand: SetUp() adds the scene texts, launch() builds the engine and its
// services, and time moves on only when a test or helper calls step().
class ConsentTest : public ::testing::Test {
 protected:
  ConsentTest()
      : app([](engine::Registry& r) {
          // Runs inside ChapterRun's constructor, after the chapter's classes and before the
          // content is built, so the scene texts added in SetUp() can name these behaviours.
          services::register_services(r);
          r.add<AdRequester>("AdRequester");
        }) {}

  void SetUp() override {
    app.add_scene(k_gamestart, "gamestart.yaml");
    app.add_scene(k_main, "main.yaml");
    app.add_scene(k_elsewhere, "elsewhere.yaml");
  }

  // A launch with platform services over a temporary data folder holding
  // `files`, and the chapter game installed, starting in `scene`.
  engine::Engine& launch(const std::string& scene,
                         const std::vector<std::pair<std::string, std::string>>& files = {}) {
    // Destroys any earlier engine and the systems it owned, so `hub` is taken afresh below.
    auto& e = app.new_run();
    services::PlatformHubOptions options;
    options.config = platform::Config::load_text(k_settings, "test-settings.yaml");
    options.temporary_data_folder = true;
    hub = &e.add_system(std::make_unique<services::PlatformHub>(e, std::move(options)));
    if (!files.empty()) {
      // The files go in before the scene loads, because the save document is read in the scene's
      // first frame.
      EXPECT_EQ(hub->use_temporary_data_folder(files), "");
    }
    // Comes after the hub and before the scene, so the platform services exist when the chapter
    // takes its ad identifiers and save library.
    chapter::install_chapter(e, nullptr);
    e.load_scene_now(scene);
    // A test therefore starts with the first frame of its scene already done.
    e.step(k_dt);
    return e;
  }
  void run_for(float seconds) {
    // Rounds to the nearest whole step: 0.5 s gives 30 + 0.5, cut to 30 steps.
    for (int i = 0, n = static_cast<int>(seconds / k_dt + 0.5f); i < n; ++i) app.run->step(k_dt);
  }
  // Runs until the ad front holds a loaded interstitial (at most 10 s).
  void until_interstitial_ready() {
    // Needs a live AdController in the run, since the unit id is read through its instance before
    // the loop starts.
    const auto& unit = AdController::Instance(*app.run)->_adUnitId;
    for (int i = 0; i < 600 && !hub->ads().is_interstitial_ready(unit); ++i) app.run->step(k_dt);
    ASSERT_TRUE(hub->ads().is_interstitial_ready(unit));
  }
  const platform::AdStats& ads() { return hub->ads().stats(); }
  bool active(const char* name) {
    // A missing object and an inactive one both give false, and an inactive parent counts as
    // inactive too.
    auto* o = app.run->find_including_inactive(name);
    return o && o->active_in_hierarchy();
  }
  // Dereferences the lookup, so call it only while a scene with a UI_policy is loaded.
  UI_policy& policy() { return *app.run->find_component<UI_policy>(); }

  chapter_test::ChapterRun app;
  // Owned by the engine in app.run; valid until the next launch() replaces that engine.
  services::PlatformHub* hub = nullptr;
};

TEST_F(ConsentTest, RunStartCopiesTheChapterAdIdentifiersAndBindsTheSaveLibrary) {
  launch("elsewhere");
  EXPECT_EQ(V::ADapp, "app~1");
  EXPECT_EQ(V::ADbanner, "app/banner");
  EXPECT_EQ(V::ADinter, "app/inter");
  EXPECT_EQ(V::ADrewad, "app/rewarded");
  // Compares addresses, so a second library over the same folder would not pass.
  EXPECT_EQ(SaveLoadG::library(), &hub->saves());

  // A script's `store:` setting moves the run to a fresh folder after the
  // run has started: the saves follow it.
  ASSERT_EQ(hub->use_temporary_data_folder(), "");
  SaveLoadG::SaveData();
  EXPECT_TRUE(hub->saves().exists("save.txt"));
}

TEST_F(ConsentTest, FirstFrameLoadsTheSaveDocumentAndShowsTheQuestionAlone) {
  // The saved sensitivity of 0.8 differs from the first-launch value of 0.4, so a match shows that
  // the document was read.
  launch("gamestart", {{"save.txt", R"({"Sensitivity":0.8,"Level":1,"Achievement1":1,"Achievement2":0,"Achievement3":0,"Achievement4":1})"}});
  EXPECT_FLOAT_EQ(V::Sensitivity, 0.8f);
  EXPECT_EQ(V::Level, 1);
  EXPECT_EQ(V::Achievement4, 1);
  EXPECT_TRUE(active("Panel1"));
  EXPECT_FALSE(active("Panel2"));
  EXPECT_FALSE(active("Panel3"));
}

TEST_F(ConsentTest, FirstLaunchConsentLoadChangesNothingAndCreatesNoDocument) {
  // No files are passed, so there is no save.txt to read, and the load must not write one as a
  // side effect.
  launch("gamestart");
  EXPECT_FLOAT_EQ(V::Sensitivity, 0.4f);
  EXPECT_FALSE(hub->saves().exists("save.txt"));
}

// Refusing shows an interstitial, records 1, saves and shows the
// confirmation; going back and accepting records 0, shows a second
// interstitial and leads to "main".
TEST_F(ConsentTest, RefusingThenAcceptingRecordsEachChoiceWithItsOwnInterstitial) {
  auto& e = launch("gamestart");
  // An answer with no ad loaded makes no show call, so the counts below depend on this wait.
  until_interstitial_ready();
  // Differs from the 0.4 default, so finding 0.55 in the document shows that the answer saved the
  // current state.
  V::Sensitivity = 0.55f;
  policy().btnNo();
  EXPECT_EQ(V::AdmobNPA, 1);
  EXPECT_EQ(ads().interstitial_show_calls, 1);
  auto doc = hub->saves().open_read("save.txt");
  ASSERT_TRUE(doc) << "the answer saves the document";
  EXPECT_EQ(*doc->read_text("Sensitivity"), "0.55");
  e.step(k_dt);
  EXPECT_TRUE(active("Panel3"));
  EXPECT_FALSE(active("Panel1"));
  EXPECT_FALSE(active("Panel2"));
  EXPECT_EQ(e.scene_name(), "gamestart");
  EXPECT_EQ(ads().interstitials_shown, 1);

  policy().btnPanel3Back();
  EXPECT_TRUE(active("Panel1"));
  EXPECT_FALSE(active("Panel3"));

  until_interstitial_ready();  // the first ad closes and the next one loads
  policy().btnYes();
  EXPECT_EQ(V::AdmobNPA, 0);
  // The counters run over the whole launch: one call from the refusal and one from the acceptance.
  EXPECT_EQ(ads().interstitial_show_calls, 2);
  e.step(k_dt);
  EXPECT_EQ(e.scene_name(), "main");
  EXPECT_EQ(ads().interstitials_shown, 2);
}

TEST_F(ConsentTest, AnAnswerWithNoAdLoadedIsSilentAndStillLeadsOn) {
  auto& e = launch("gamestart");
  // Checks the premise: after launch()'s single frame no interstitial has loaded yet.
  ASSERT_FALSE(hub->ads().is_interstitial_ready(AdController::Instance(e)->_adUnitId));
  policy().btnYes();
  e.step(k_dt);
  EXPECT_EQ(e.scene_name(), "main");
  // Counts calls rather than ads shown, so even an attempt to show one would fail here.
  EXPECT_EQ(ads().interstitial_show_calls, 0);
  EXPECT_TRUE(hub->saves().exists("save.txt"));
}

TEST_F(ConsentTest, PartnersAndBackButtonsSwitchThePanels) {
  auto& e = launch("gamestart");
  policy().btnShowParntners();
  EXPECT_FALSE(active("Panel1"));
  EXPECT_TRUE(active("Panel2"));
  EXPECT_FALSE(active("Panel3"));
  // Must leave the panels as they are, so Panel2 is checked again.
  policy().btnPolicyWeb();
  EXPECT_TRUE(active("Panel2"));
  policy().btnPanel2Back();
  EXPECT_TRUE(active("Panel1"));
  EXPECT_FALSE(active("Panel2"));
  policy().btnPanel3Agree();
  EXPECT_EQ(V::AdmobNPA, 0) << "going on from the confirmation records nothing";
  e.step(k_dt);
  EXPECT_EQ(e.scene_name(), "main");
  EXPECT_EQ(ads().interstitial_show_calls, 0);
}

TEST_F(ConsentTest, TwoRequestsInOneFrameShowOneInterstitial) {
  auto& e = launch("gamestart");
  until_interstitial_ready();
  e.load_scene("main");  // the ad front is kept alive through the load
  e.step(k_dt);
  ASSERT_EQ(e.scene_name(), "main");
  // Confirms that the ad loaded in gamestart is still ready, or the single show below would prove
  // nothing.
  ASSERT_TRUE(hub->ads().is_interstitial_ready(AdController::Instance(e)->_adUnitId));
  // With the direct set below, three requests go through one boolean. It is a flag and not a
  // count, so they merge into one show.
  for (auto* r : e.find_components<AdRequester>()) r->armed = true;
  V::ShowADinter = true;  // and one more made before the frame
  e.step(k_dt);
  // The second step covers a request raised after the hook had its turn in the first, whatever
  // order the objects run in.
  e.step(k_dt);
  EXPECT_FALSE(V::ShowADinter);
  EXPECT_EQ(ads().interstitial_show_calls, 1);
  run_for(0.5f);
  EXPECT_EQ(ads().interstitial_show_calls, 1) << "the request is consumed, not kept";
  EXPECT_EQ(ads().interstitials_shown, 1);
}

TEST_F(ConsentTest, ARequestThatFindsNoAdIsDroppedNotKept) {
  auto& e = launch("main");  // no ad front in the start scene: make one
  e.create_object("AdController").add<AdController>();
  V::ShowADinter = true;
  // The front was only just created and has no ad loaded, so the hook clears the request without a
  // show.
  e.step(k_dt);
  EXPECT_FALSE(V::ShowADinter);
  until_interstitial_ready();
  // An ad is ready now, so a request that had been kept would show itself within these 30 steps.
  run_for(0.5f);
  EXPECT_EQ(ads().interstitial_show_calls, 0);
}

TEST_F(ConsentTest, ClosingAnAdClosesTheLoadingPanelAndARewardPaysThreeCharges) {
  auto& e = launch("gamestart");
  until_interstitial_ready();
  e.load_scene("main");
  e.step(k_dt);
  // Empty objects are enough, because the checks below only ask whether these names can still be
  // found.
  e.create_object("PanelLoad");
  e.create_object("IcoPresent");
  V::ShowADinter = true;
  e.step(k_dt);
  ASSERT_EQ(ads().interstitials_shown, 1);
  EXPECT_NE(e.find("PanelLoad"), nullptr) << "the panel stays while the ad plays";
  // The ad's full length plus half a second, which leaves time for the close to be handled.
  run_for(hub->ads().settings().ad_duration + 0.5f);
  EXPECT_EQ(e.find("PanelLoad"), nullptr) << "the interstitial closed";
  EXPECT_EQ(V::Ammo, 0);

  // A rewarded ad: the pay-out, then the close.
  V::Ammo = 1;
  e.create_object("PanelLoad");
  for (int i = 0; i < 300 && !hub->ads().is_rewarded_ready(AdController::Instance(e)->rewardedAdUnitId); ++i) e.step(k_dt);
  AdController::Instance(e)->showrewared();
  run_for(hub->ads().settings().ad_duration + 0.5f);
  EXPECT_EQ(ads().rewards_paid, 1);
  // The reward adds to the charges in hand: 1 + 3 = 4, and after the second ad 4 + 3 = 7.
  EXPECT_EQ(V::Ammo, 4);
  EXPECT_EQ(V::ADrewadShowed, 1);
  EXPECT_EQ(e.find("IcoPresent"), nullptr);
  EXPECT_EQ(e.find("PanelLoad"), nullptr);

  // Again, with the present icon gone: still three charges.
  for (int i = 0; i < 300 && !hub->ads().is_rewarded_ready(AdController::Instance(e)->rewardedAdUnitId); ++i) e.step(k_dt);
  AdController::Instance(e)->showrewared();
  run_for(hub->ads().settings().ad_duration + 0.5f);
  EXPECT_EQ(ads().rewards_paid, 2);
  EXPECT_EQ(V::Ammo, 7);
}

TEST_F(ConsentTest, HandlersAreOnlyConnectedWhileTheHookIsEnabledAndInTheScene) {
  auto& e = launch("gamestart");
  e.load_scene("main");
  e.step(k_dt);
  auto& sdk = hub->ads();
  e.find_component<UI_admob>()->set_enabled(false);
  for (int i = 0; i < 300 && !sdk.is_rewarded_ready(AdController::Instance(e)->rewardedAdUnitId); ++i) e.step(k_dt);
  AdController::Instance(e)->showrewared();
  run_for(sdk.settings().ad_duration + 0.5f);
  // Shows that the ad did pay out, so the unchanged Ammo is down to the disabled hook and not to
  // an ad that never ran.
  ASSERT_EQ(sdk.stats().rewards_paid, 1);
  EXPECT_EQ(V::Ammo, 0) << "a disabled hook pays nothing";

  // Enabled again first, so the second half tests the hook leaving with its scene and not the
  // earlier disabling.
  e.find_component<UI_admob>()->set_enabled(true);
  e.load_scene("elsewhere");  // the hook goes with its scene
  e.step(k_dt);
  for (int i = 0; i < 300 && !sdk.is_rewarded_ready(AdController::Instance(e)->rewardedAdUnitId); ++i) e.step(k_dt);
  AdController::Instance(e)->showrewared();
  run_for(sdk.settings().ad_duration + 0.5f);
  ASSERT_EQ(sdk.stats().rewards_paid, 2);
  EXPECT_EQ(V::Ammo, 0);
}

}  // namespace
