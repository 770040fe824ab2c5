#pragma once
// The ad front: the one behaviour through which both games reach the
// ad-mediation SDK (the platform hub's simulator). It initialises the SDK,
// keeps an interstitial and a rewarded ad loaded (retrying failed loads after
// 2, 4, 8, 16, 32 and then 64 s), creates the banner and the medium rectangle,
// and offers short operations that show or hide an ad. Every SDK event it
// hears writes one log line.
//
// One instance lives in the first scene and keeps its object alive across
// scene loads; everything else reaches it through `Instance`. The SDK key
// and the ad-unit identifiers come from the settings (ads.sdk_key,
// ads.interstitial_unit, ads.rewarded_unit, ads.banner_unit, ads.mrec_unit),
// read when the object is created.
//
// Callers must expect that no ad front exists (a scene started on its own, a
// test): either check
//     if (AdController* ad = AdController::Instance(engine())) ad->showinters();
// or let the helper skip the call and log that it did:
//     AdController::Call(engine(), &AdController::showinters);
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Engine;
}

namespace platform {
class AdSimulator;
struct AdError;
struct AdInfo;
struct AdReward;
struct SdkConfiguration;
}  // namespace platform

class AdController : public engine::Behaviour {
 public:
  // ---- fields, in declaration order ----
  std::string sdkKey;                       // setting ads.sdk_key
  std::string defaultInterstitialAdUnitId;  // setting ads.interstitial_unit; only showinters uses it
  std::string rewardedAdUnitId;             // setting ads.rewarded_unit
  std::string bannerAdUnitId;               // setting ads.banner_unit
  std::string mrecAdUnitId;                 // setting ads.mrec_unit
  int interstitialRetryAttempt = 0;         // failed interstitial loads since the last success
  int rewardedRetryAttempt = 0;             // failed rewarded loads since the last success
  bool rewardwatched = false;               // a reward was reported; never set back
  // The interstitial placement in use: set in the scene (empty: the
  // ads.interstitial_unit setting); setMidInterAdUnitId and the ad scheduler replace it.
  std::string _adUnitId;
  // The player refused personalised advertising on the consent screen: every
  // later load request of the run asks the SDK for non-personalised ads.
  // Not saved: each launch starts personalised until the screen is answered.
  bool nonPersonalisedAds = false;

  AdController() = default;
  ~AdController() override;

  static void describe(engine::Describe<AdController>& d);

  // The ad front of the run: the cached one, or else the first AdController
  // of the loaded scenes, which is then cached. Null when there is none; an
  // ad front is never created here.
  static AdController* Instance(engine::Engine& engine);

  // Calls `op` on the ad front, or, when there is none, writes a warning and
  // skips the call. Returns whether it was made.
  template <class... Params, class... Args>
  static bool Call(engine::Engine& engine, void (AdController::*op)(Params...), Args&&... args) {
    AdController* ad = Instance(engine);
    if (!ad) {
      report_missing(engine);
      return false;
    }
    (ad->*op)(std::forward<Args>(args)...);
    return true;
  }

  void on_create() override;
  void on_first_frame() override;
  void on_destroy() override;

  // ---- public operations ----
  void setMidInterAdUnitId(const std::string& adUnit);
  void InitializeInterstitialAds();
  void ShowInterstitial();
  void InitializeRewardedAds();
  void InitializeRewardedInterstitialAds();
  void InitializeBannerAds();
  void showbanner();
  void hidebanner();
  void showmrec();
  void hidemrec();
  void showinters();
  void showrewared();
  // Set by the consent screen with the player's answer (true: refused).
  void setNonPersonalisedAds(bool on);

  // Called by name through delayed calls.
  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadRewardedInterstitialAd();


 private:
  // Seconds before a reload after `attempt` consecutive failed loads (1 = the first).
  static float retry_delay(int attempt);
  void InitializeMRecAds();
  void read_settings();
  void keep_subscription(std::function<void()> unsubscribe);
  void drop_subscriptions();
  void write(const std::string& line);
  static void report_missing(engine::Engine& engine);

  // SDK event handlers.
  void OnSdkInitializedEvent(const platform::SdkConfiguration& config);
  void OnInterstitialLoadedEvent(const std::string& unit, const platform::AdInfo& info);
  void OnInterstitialLoadFailedEvent(const std::string& unit, const platform::AdError& error);
  void OnInterstitialDisplayFailedEvent(const std::string& unit, const platform::AdError& error, const platform::AdInfo& info);
  void OnInterstitialHiddenEvent(const std::string& unit, const platform::AdInfo& info);
  void OnInterstitialRevenuePaidEvent(const std::string& unit, const platform::AdInfo& info);
  void OnRewardedAdLoadedEvent(const std::string& unit, const platform::AdInfo& info);
  void OnRewardedAdLoadFailedEvent(const std::string& unit, const platform::AdError& error);
  void OnRewardedAdDisplayFailedEvent(const std::string& unit, const platform::AdError& error, const platform::AdInfo& info);
  void OnRewardedAdDisplayedEvent(const std::string& unit, const platform::AdInfo& info);
  void OnRewardedAdClickedEvent(const std::string& unit, const platform::AdInfo& info);
  void OnRewardedAdHiddenEvent(const std::string& unit, const platform::AdInfo& info);
  void OnRewardedAdReceivedRewardEvent(const std::string& unit, const platform::AdReward& reward, const platform::AdInfo& info);
  void OnRewardedAdRevenuePaidEvent(const std::string& unit, const platform::AdInfo& info);
  void OnBannerAdLoadedEvent(const std::string& unit, const platform::AdInfo& info);
  void OnBannerAdLoadFailedEvent(const std::string& unit, const platform::AdError& error);
  void OnBannerAdClickedEvent(const std::string& unit, const platform::AdInfo& info);
  void OnBannerAdRevenuePaidEvent(const std::string& unit, const platform::AdInfo& info);
  void OnMRecAdLoadedEvent(const std::string& unit, const platform::AdInfo& info);
  void OnMRecAdLoadFailedEvent(const std::string& unit, const platform::AdError& error);
  void OnMRecAdClickedEvent(const std::string& unit, const platform::AdInfo& info);
  void OnMRecAdRevenuePaidEvent(const std::string& unit, const platform::AdInfo& info);

  platform::AdSimulator* sdk_ = nullptr;  // the hub's simulator; null when the run has no platform services
  std::vector<std::function<void()>> unsubscribers_;
  // Each kind subscribes its handlers once, however often its Initialize
  // operation is called again to have a fresh ad loaded.
  bool init_subscribed_ = false;
  bool interstitial_subscribed_ = false;
  bool rewarded_subscribed_ = false;
  bool banner_subscribed_ = false;
  bool mrec_subscribed_ = false;

  std::string scene_;  // the scene that was loading when this ad front was made

  // The cache behind Instance; cleared when that object goes and when a new run starts.
  inline static AdController* s_instance = nullptr;
};
