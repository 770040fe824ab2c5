/*
 * Drives the ad SDK through one event loop: start-up reads the settings and asks the SDK to
 * initialise, the initialised event subscribes handlers for the four ad kinds and requests the
 * first ads, and the handlers then request the next ones. Bound handlers hold a raw pointer to
 * this object, so their undo functions are collected and run before it goes. A null sdk_ turns the
 * ad operations into no-ops, which covers both a run without platform services and a duplicate
 * that removes itself. The retry counters link the load handlers to the delay before the next
 * request.
 */
#include "services/ads/AdController.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "platform/ads_sdk/AdSimulator.h"
#include "services/platform/PlatformHub.h"

namespace {

// Subscribes `handler` and returns what undoes it.
template <class Bus, class Handler>
std::function<void()> listen(Bus& bus, Handler handler) {
  // The undo function captures the bus by reference and the id by value, so it must run while the
  // bus still exists.
  auto id = bus.subscribe(std::move(handler));
  return [&bus, id] { bus.unsubscribe(id); };
}

// Scripts may read that a key is set, never the key itself.
std::string masked_key(const std::string& key) {
  if (key.empty()) return {};
  // An eight-character key abcdefgh reads as "(8 characters, ending efgh)". The min keeps the
  // start offset from wrapping below zero when the key has fewer than four characters.
  return "(" + std::to_string(key.size()) + " characters, ending " + key.substr(key.size() - std::min<std::size_t>(4, key.size())) + ")";
}

}  // namespace

void AdController::describe(engine::Describe<AdController>& d) {
  // The setter stores the key as given while the getter goes through masked_key, so a value read
  // here must not be written back as the key.
  d.field_fn<std::string>(
       "sdkKey", [](AdController& a, const std::string& key) { a.sdkKey = key; },
       [](const AdController& a) { return masked_key(a.sdkKey); }, /*scene=*/false)
      .NS_STATE(defaultInterstitialAdUnitId)
      .NS_STATE(rewardedAdUnitId)
      .NS_STATE(bannerAdUnitId)
      .NS_STATE(mrecAdUnitId)
      .NS_STATE(interstitialRetryAttempt)
      .NS_STATE(rewardedRetryAttempt)
      .NS_STATE(rewardwatched)
      .NS_FIELD(_adUnitId)
      .NS_STATE(nonPersonalisedAds)
      .NS_OP(setNonPersonalisedAds)
      .NS_OP(setMidInterAdUnitId)
      .NS_OP(InitializeInterstitialAds)
      .NS_OP(ShowInterstitial)
      .NS_OP(InitializeRewardedAds)
      .NS_OP(InitializeRewardedInterstitialAds)
      .NS_OP(InitializeBannerAds)
      .NS_OP(showbanner)
      .NS_OP(hidebanner)
      .NS_OP(showmrec)
      .NS_OP(hidemrec)
      .NS_OP(showinters)
      .NS_OP(showrewared)
      .NS_OP(LoadInterstitial)
      .NS_OP(LoadRewardedAd)
      .NS_OP(LoadRewardedInterstitialAd)
      .on_reset([] { s_instance = nullptr; });
}

AdController::~AdController() {
  // A run that ends frees its objects without on_destroy: leave nothing behind
  // that points here.
  drop_subscriptions();
  // The test matters because a duplicate can be destroyed while another object is the cached
  // instance, and that cache entry has to survive.
  if (s_instance == this) s_instance = nullptr;
}

// ---------------------------------------------------------------- Instance

AdController* AdController::Instance(engine::Engine& engine) {
  // The cache is static and so can outlast one engine: it is used only while its object is live
  // and belongs to the engine asked about. Otherwise the scenes are searched again, and a null
  // result is stored too, which makes the next call search afresh.
  if (s_instance && !s_instance->destroyed() && &s_instance->engine() == &engine) return s_instance;
  s_instance = engine.find_component<AdController>();
  return s_instance;
}

void AdController::report_missing(engine::Engine& engine) {
  engine.log().warning("AdController: no ad front in the loaded scenes; the ad call is skipped");
}

// ---------------------------------------------------------------- start-up

void AdController::on_create() {
  // Loading the first scene again brings its ad front again: the one kept
  // alive from that scene stays the instance, and the newcomer removes itself
  // before it reaches the SDK, so reloads do not pile up listeners, loads and
  // memory. (A later scene may still hold an ad front of its own.)
  scene_ = engine().scene_name();
  AdController* kept = nullptr;
  // Inactive objects are included so that a kept ad front that is switched off still counts. The
  // comparison is by scene name, so an ad front that came from a different scene does not make
  // this one step aside.
  for (AdController* other : engine().find_components<AdController>(/*include_inactive=*/true))
    if (other != this && !other->destroyed() && other->scene_ == scene_) {
      kept = other;
      break;
    }
  if (kept) {
    // Fills an empty or stale cache with the kept object now, so that a later search by Instance
    // cannot pick the newcomer instead. A valid cache entry is left alone.
    if (!s_instance || s_instance->destroyed() || &s_instance->engine() != &engine()) s_instance = kept;
    log().info("AdController on \"" + object().name() + "\": \"" + scene_ +
               "\" was loaded again and its ad front is kept alive; this one removes itself");
    engine().destroy(object());
    // Leaving before read_settings keeps sdk_ null in the duplicate, so its on_first_frame and its
    // ad operations do nothing even if they are still called.
    return;
  }
  rewardwatched = false;
  nonPersonalisedAds = false;
  read_settings();
  // Nothing listens for the initialised event yet. That subscription is made in on_first_frame,
  // which then calls initialize again.
  if (sdk_) {
    sdk_->set_sdk_key(sdkKey);
    sdk_->initialize();
  }
  object().set_name("AdController");
  // Only a root object outlives a scene load: keep the whole tree the ad front sits in.
  object().root()->set_keep_alive(true);
}

void AdController::read_settings() {
  auto* hub = engine().system<services::PlatformHub>();
  if (!hub) {
    log().warning("AdController: this run has no platform services; ads are off");
    return;
  }
  // This pointer is borrowed from the hub and not owned here. It is set before the settings are
  // read, so an empty setting gives a warning but does not turn ads off.
  sdk_ = &hub->ads();
  const platform::Config& config = hub->config();
  // Pairs each setting with the member it fills, so one loop can read them all and warn about the
  // empty ones.
  struct Setting {
    const char* key;
    std::string* into;
  };
  const Setting settings[] = {
      {"ads.sdk_key", &sdkKey},
      {"ads.interstitial_unit", &defaultInterstitialAdUnitId},
      {"ads.rewarded_unit", &rewardedAdUnitId},
      {"ads.banner_unit", &bannerAdUnitId},
      {"ads.mrec_unit", &mrecAdUnitId},
  };
  for (const Setting& s : settings) {
    *s.into = config.get_or(s.key, "");
    if (s.into->empty()) log().warning(std::string("AdController: the setting ") + s.key + " is empty");
  }
  // Runs after the loop because it copies a value the loop has just read. A placement already set
  // in the scene wins over the setting.
  if (_adUnitId.empty()) _adUnitId = defaultInterstitialAdUnitId;
}

void AdController::on_first_frame() {
  if (!sdk_ || destroyed()) return;
  // The flag is raised before subscribing, so a repeated call cannot add a second handler that
  // would start all ad kinds twice per event.
  if (!init_subscribed_) {
    init_subscribed_ = true;
    keep_subscription(listen(sdk_->on_initialized, std::bind_front(&AdController::OnSdkInitializedEvent, this)));
  }
  // The key is handed over again, so a value written to sdkKey since on_create reaches the SDK
  // before this initialize. The subscription above comes first so that the event finds its
  // handler.
  sdk_->set_sdk_key(sdkKey);
  sdk_->initialize();
}

void AdController::on_destroy() {
  drop_subscriptions();
  if (s_instance == this) s_instance = nullptr;
}

void AdController::keep_subscription(std::function<void()> unsubscribe) { unsubscribers_.push_back(std::move(unsubscribe)); }

void AdController::drop_subscriptions() {
  // Clearing the list afterwards makes a second call harmless, which is needed because both
  // on_destroy and the destructor come here. The subscribed flags stay set, so dropping is final:
  // a later Initialize call would not listen again.
  for (auto& undo : unsubscribers_) undo();
  unsubscribers_.clear();
}

void AdController::write(const std::string& line) { log().info(line); }

// ---------------------------------------------------------------- operations

void AdController::setMidInterAdUnitId(const std::string& adUnit) { _adUnitId = adUnit; }

void AdController::InitializeInterstitialAds() {
  if (!sdk_) return;
  // Without this guard a second call would double the handlers, and one failed load would then
  // count as two attempts and schedule two retries.
  if (!interstitial_subscribed_) {
    interstitial_subscribed_ = true;
    auto& ev = sdk_->interstitial;
    keep_subscription(listen(ev.loaded, std::bind_front(&AdController::OnInterstitialLoadedEvent, this)));
    keep_subscription(listen(ev.load_failed, std::bind_front(&AdController::OnInterstitialLoadFailedEvent, this)));
    keep_subscription(listen(ev.display_failed, std::bind_front(&AdController::OnInterstitialDisplayFailedEvent, this)));
    keep_subscription(listen(ev.hidden, std::bind_front(&AdController::OnInterstitialHiddenEvent, this)));
    keep_subscription(listen(ev.revenue_paid, std::bind_front(&AdController::OnInterstitialRevenuePaidEvent, this)));
  }
  // Requested after the handlers are in place, so that the outcome of this load is heard. It runs
  // on each call, including those that skip the subscriptions.
  LoadInterstitial();
}

void AdController::ShowInterstitial() {
  if (!sdk_) return;
  // Uses the same _adUnitId as LoadInterstitial and silently does nothing when no ad is ready for
  // it.
  if (sdk_->is_interstitial_ready(_adUnitId)) sdk_->show_interstitial(_adUnitId);
}

void AdController::InitializeRewardedAds() {
  if (!sdk_) return;
  if (!rewarded_subscribed_) {
    rewarded_subscribed_ = true;
    auto& ev = sdk_->rewarded;
    keep_subscription(listen(ev.loaded, std::bind_front(&AdController::OnRewardedAdLoadedEvent, this)));
    keep_subscription(listen(ev.load_failed, std::bind_front(&AdController::OnRewardedAdLoadFailedEvent, this)));
    keep_subscription(listen(ev.display_failed, std::bind_front(&AdController::OnRewardedAdDisplayFailedEvent, this)));
    keep_subscription(listen(ev.displayed, std::bind_front(&AdController::OnRewardedAdDisplayedEvent, this)));
    keep_subscription(listen(ev.clicked, std::bind_front(&AdController::OnRewardedAdClickedEvent, this)));
    keep_subscription(listen(ev.hidden, std::bind_front(&AdController::OnRewardedAdHiddenEvent, this)));
    keep_subscription(listen(ev.received_reward, std::bind_front(&AdController::OnRewardedAdReceivedRewardEvent, this)));
    keep_subscription(listen(ev.revenue_paid, std::bind_front(&AdController::OnRewardedAdRevenuePaidEvent, this)));
  }
  // As with interstitials, the load follows the subscriptions and is repeated on each call.
  LoadRewardedAd();
}

void AdController::InitializeRewardedInterstitialAds() {}

void AdController::InitializeBannerAds() {
  if (!sdk_) return;
  if (!banner_subscribed_) {
    banner_subscribed_ = true;
    auto& ev = sdk_->banner;
    keep_subscription(listen(ev.loaded, std::bind_front(&AdController::OnBannerAdLoadedEvent, this)));
    keep_subscription(listen(ev.load_failed, std::bind_front(&AdController::OnBannerAdLoadFailedEvent, this)));
    keep_subscription(listen(ev.clicked, std::bind_front(&AdController::OnBannerAdClickedEvent, this)));
    keep_subscription(listen(ev.revenue_paid, std::bind_front(&AdController::OnBannerAdRevenuePaidEvent, this)));
  }
  // Creation comes after subscribing so that the load events of the new banner are heard. The unit
  // identifier is the handle by which showbanner and hidebanner later address it.
  sdk_->create_banner(bannerAdUnitId, platform::AdViewPosition::TopCenter);
  sdk_->set_banner_background_color(bannerAdUnitId, platform::AdColor{0, 0, 0, 1});
}

// Private and not registered in describe, so the initialised handler is what starts this kind.
void AdController::InitializeMRecAds() {
  if (!sdk_) return;
  if (!mrec_subscribed_) {
    mrec_subscribed_ = true;
    auto& ev = sdk_->mrec;
    keep_subscription(listen(ev.loaded, std::bind_front(&AdController::OnMRecAdLoadedEvent, this)));
    keep_subscription(listen(ev.load_failed, std::bind_front(&AdController::OnMRecAdLoadFailedEvent, this)));
    keep_subscription(listen(ev.clicked, std::bind_front(&AdController::OnMRecAdClickedEvent, this)));
    keep_subscription(listen(ev.revenue_paid, std::bind_front(&AdController::OnMRecAdRevenuePaidEvent, this)));
  }
  sdk_->create_mrec(mrecAdUnitId, platform::AdViewPosition::BottomCenter);
}

void AdController::showbanner() {
  if (sdk_) sdk_->show_banner(bannerAdUnitId);
}

void AdController::hidebanner() {
  if (sdk_) sdk_->hide_banner(bannerAdUnitId);
}

void AdController::showmrec() {
  if (sdk_) sdk_->show_mrec(mrecAdUnitId);
}

void AdController::hidemrec() {
  if (sdk_) sdk_->hide_mrec(mrecAdUnitId);
}

// Shows the default unit, whatever setMidInterAdUnitId has put in _adUnitId, and makes no
// readiness check of its own.
void AdController::showinters() {
  if (sdk_) sdk_->show_interstitial(defaultInterstitialAdUnitId);
}

void AdController::showrewared() {
  if (sdk_) sdk_->show_rewarded(rewardedAdUnitId);
}

// The unit and the consent flag are read at the moment of the call, so a delayed retry uses the
// values current when it fires, not those at the time of the failure. The failure handler names
// this method in a string, which must change along with it.
void AdController::LoadInterstitial() {
  if (sdk_) sdk_->load_interstitial(_adUnitId, nonPersonalisedAds);
}

void AdController::LoadRewardedAd() {
  if (sdk_) sdk_->load_rewarded(rewardedAdUnitId, nonPersonalisedAds);
}

// Takes effect from the next load request. An ad requested earlier is not loaded again.
void AdController::setNonPersonalisedAds(bool on) { nonPersonalisedAds = on; }

void AdController::LoadRewardedInterstitialAd() {}

float AdController::retry_delay(int attempt) {
  // Attempt 1 gives 2 s, attempt 3 gives 8 s, and attempt 6 and above give 64 s. The clamp also
  // keeps the shift valid for negative or very large counts.
  const int exponent = std::clamp(attempt, 0, 6);
  return static_cast<float>(1 << exponent);
}

// ---------------------------------------------------------------- handlers

void AdController::OnSdkInitializedEvent(const platform::SdkConfiguration&) {
  write("Ad SDK initialised");
  // If the event comes again, the flags prevent double subscriptions, but the loads and the banner
  // and rectangle creation are requested once more.
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeBannerAds();
  InitializeMRecAds();
}

void AdController::OnInterstitialLoadedEvent(const std::string&, const platform::AdInfo&) {
  write("Interstitial loaded");
  // Ends the run of failures, so the next failed load waits 2 s again.
  interstitialRetryAttempt = 0;
}

void AdController::OnInterstitialLoadFailedEvent(const std::string&, const platform::AdError& error) {
  // Counted before the delay is worked out, so the first failure goes from 0 to 1 and waits 2 s.
  // The limit avoids signed overflow and costs nothing, since the delay stops growing at attempt
  // 6.
  if (interstitialRetryAttempt < INT_MAX) ++interstitialRetryAttempt;
  const float delay = retry_delay(interstitialRetryAttempt);
  write("Interstitial failed to load with error code: " + std::string(error.name()));
  invoke("LoadInterstitial", delay);
}

void AdController::OnInterstitialDisplayFailedEvent(const std::string&, const platform::AdError& error,
                                                    const platform::AdInfo&) {
  write("Interstitial failed to display with error code: " + std::string(error.name()));
  // A display failure reloads at once and leaves the retry counter alone, since that counter
  // tracks loads only.
  LoadInterstitial();
}

void AdController::OnInterstitialHiddenEvent(const std::string&, const platform::AdInfo&) {
  write("Interstitial dismissed");
  // Dismissal is the cue to request the next interstitial, so that one can be ready before it is
  // wanted.
  LoadInterstitial();
}

void AdController::OnInterstitialRevenuePaidEvent(const std::string&, const platform::AdInfo&) {
  write("Interstitial revenue paid");
}

void AdController::OnRewardedAdLoadedEvent(const std::string&, const platform::AdInfo&) {
  write("Rewarded ad loaded");
  rewardedRetryAttempt = 0;
}

void AdController::OnRewardedAdLoadFailedEvent(const std::string&, const platform::AdError& error) {
  // Rewarded ads keep their own counter, so failures of one kind do not lengthen the waits of the
  // other.
  if (rewardedRetryAttempt < INT_MAX) ++rewardedRetryAttempt;
  const float delay = retry_delay(rewardedRetryAttempt);
  write("Rewarded ad failed to load with error code: " + std::string(error.name()));
  invoke("LoadRewardedAd", delay);
}

void AdController::OnRewardedAdDisplayFailedEvent(const std::string&, const platform::AdError& error,
                                                  const platform::AdInfo&) {
  write("Rewarded ad failed to display with error code: " + std::string(error.name()));
  LoadRewardedAd();
}

void AdController::OnRewardedAdDisplayedEvent(const std::string&, const platform::AdInfo&) {
  write("Rewarded ad displayed");
}

void AdController::OnRewardedAdClickedEvent(const std::string&, const platform::AdInfo&) {
  write("Rewarded ad clicked");
}

void AdController::OnRewardedAdHiddenEvent(const std::string&, const platform::AdInfo&) {
  write("Rewarded ad dismissed");
  LoadRewardedAd();
}

void AdController::OnRewardedAdReceivedRewardEvent(const std::string&, const platform::AdReward&,
                                                   const platform::AdInfo&) {
  write("Rewarded ad received reward");
  // Set by the reward event alone. Displaying or dismissing the ad leaves it unchanged, so code
  // that grants something must test this flag and not the dismissal.
  rewardwatched = true;
}

void AdController::OnRewardedAdRevenuePaidEvent(const std::string&, const platform::AdInfo&) {
  write("Rewarded ad revenue paid");
}

void AdController::OnBannerAdLoadedEvent(const std::string&, const platform::AdInfo&) { write("Banner ad loaded"); }

// Only logs: unlike the interstitial and rewarded handlers, it keeps no counter and schedules no
// reload.
void AdController::OnBannerAdLoadFailedEvent(const std::string&, const platform::AdError& error) {
  write("Banner ad failed to load with error code: " + std::string(error.name()));
}

void AdController::OnBannerAdClickedEvent(const std::string&, const platform::AdInfo&) { write("Banner ad clicked"); }

void AdController::OnBannerAdRevenuePaidEvent(const std::string&, const platform::AdInfo&) {
  write("Banner ad revenue paid");
}

void AdController::OnMRecAdLoadedEvent(const std::string&, const platform::AdInfo&) { write("MRec ad loaded"); }

// Like the banner, a failed rectangle load is logged without a retry from this class.
void AdController::OnMRecAdLoadFailedEvent(const std::string&, const platform::AdError& error) {
  write("MRec ad failed to load with error code: " + std::string(error.name()));
}

void AdController::OnMRecAdClickedEvent(const std::string&, const platform::AdInfo&) { write("MRec ad clicked"); }

void AdController::OnMRecAdRevenuePaidEvent(const std::string&, const platform::AdInfo&) {
  write("MRec ad revenue paid");
}
