#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/LogSink.h"
#include "platform/ads_sdk/AdSimSettings.h"
#include "platform/ads_sdk/AdTypes.h"

namespace platform {

// What the simulator did, for scripts and tests.
struct AdStats {
    int initialise_calls = 0;
    int interstitials_requested = 0;  // load requests
    int interstitials_loaded = 0;
    int interstitials_failed_to_load = 0;
    int interstitial_show_calls = 0;
    int interstitials_shown = 0;      // went on screen
    int interstitials_display_failed = 0;
    int rewarded_requested = 0;
    int rewarded_loaded = 0;
    int rewarded_failed_to_load = 0;
    int rewarded_show_calls = 0;
    int rewarded_shown = 0;
    int rewarded_display_failed = 0;
    int rewards_paid = 0;
    int banner_loads = 0;
    int mrec_loads = 0;
    int clicks = 0;
    int non_personalised_requests = 0;  // load requests that asked for non-personalised ads
};

enum class AdAction { SetSdkKey, Initialise, Load, Show, Hide, Create, SetBackground, OnScreen, Click, Close };
std::string_view ad_action_name(AdAction action);

struct AdRecord {
    double time = 0;
    AdAction action = AdAction::Load;
    AdFormat format = AdFormat::Interstitial;
    std::string unit;  // "" for SDK-wide actions
    bool non_personalised = false;  // a load that asked for non-personalised ads
};

// The full-screen ad on screen now, for the desktop's overlay.
struct ShownAd {
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    double remaining_seconds = 0;  // until the ad has played through (0 once it has)
    bool reward_paid = false;
};

// A banner or medium rectangle that is visible and has an ad to show.
struct AdViewOnScreen {
    AdFormat format = AdFormat::Banner;
    std::string unit;
    AdViewPosition position = AdViewPosition::BottomCenter;
    AdColor background;
};

// The ad-mediation SDK, simulated. Every answer is an event delivered by
// `pump`, the engine's once-a-frame call on the main thread; no event is ever
// raised from inside a request. Events that come due at the same time arrive in
// the order they were caused; events caused while `pump` delivers wait for the
// next `pump`. All randomness comes from one generator seeded by the `seed`
// setting, so a run with the same seed, calls and times gives the same events.
class AdSimulator {
public:
    explicit AdSimulator(AdSimSettings settings = {}, LogSink log = stdout_log());
    // Queued events refer back to the simulator, so it stays where it was made.
    AdSimulator(const AdSimulator&) = delete;
    AdSimulator& operator=(const AdSimulator&) = delete;

    // New settings take effect for later requests; the generator restarts from the new seed.
    void set_settings(const AdSimSettings& settings);
    const AdSimSettings& settings() const { return settings_; }

    // SDK key and initialisation. `initialize` answers with `on_initialized`
    // after the latency; a call while one is under way joins it, a call after
    // it finished is answered again. Without a key nothing is initialised.
    void set_sdk_key(const std::string& key);
    const std::string& sdk_key() const { return sdk_key_; }
    void initialize();
    bool is_initialized() const { return initialized_; }
    EventBus<const SdkConfiguration&> on_initialized;

    FullscreenAdEvents interstitial;
    FullscreenAdEvents rewarded;
    AdViewEvents banner;
    AdViewEvents mrec;

    // Every load ends in loaded or load failed; every show in hidden or display failed.
    // `non_personalised`: the request asks for ads that are not personalised
    // (the player refused consent); it is recorded with the request.
    void load_interstitial(const std::string& unit, bool non_personalised = false);
    bool is_interstitial_ready(const std::string& unit) const;
    void show_interstitial(const std::string& unit, const std::string& placement = {}, const std::string& custom_data = {});
    void load_rewarded(const std::string& unit, bool non_personalised = false);
    bool is_rewarded_ready(const std::string& unit) const;
    void show_rewarded(const std::string& unit, const std::string& placement = {}, const std::string& custom_data = {});

    // Banners and medium rectangles load once the SDK is initialised and reload
    // every `banner_refresh` seconds by themselves. Creating one again moves it
    // and keeps its visibility.
    void create_banner(const std::string& unit, AdViewPosition position);
    void set_banner_background_color(const std::string& unit, AdColor color);
    void show_banner(const std::string& unit);
    void hide_banner(const std::string& unit);
    void create_mrec(const std::string& unit, AdViewPosition position);
    void show_mrec(const std::string& unit);
    void hide_mrec(const std::string& unit);

    // Advances the simulated time and delivers the events that are due.
    void pump(double now_seconds);
    double now() const { return now_; }

    // For the desktop front end.
    std::optional<ShownAd> shown_ad() const;
    void close_shown();  // the player closed it: hidden (a rewarded ad closed early pays nothing)
    void click_shown();  // the player tapped it: clicked
    std::vector<AdViewOnScreen> views_on_screen() const;
    void click_view(const std::string& unit);

    // For scripts and tests.
    const AdStats& stats() const { return stats_; }
    const std::vector<AdRecord>& records() const { return records_; }
    bool banner_shown() const;  // some banner is set visible
    bool mrec_shown() const;    // some medium rectangle is set visible
    std::size_t pending_events() const { return queue_.size(); }

private:
    struct Pending {
        double due;
        std::uint64_t seq;
        std::function<void()> fire;
    };
    struct UnitState {
        bool ready = false;
    };
    struct Showing {
        AdFormat format;
        std::string unit;
        AdInfo info;
        double shown_at;
        bool played_through = false;
        bool reward_paid = false;
    };
    struct View {
        AdFormat format;
        AdViewPosition position;
        AdColor background;
        bool visible = false;
        bool loaded = false;
        bool loading = false;
        double next_load = 0;
    };

    void schedule(double delay, std::function<void()> fire);
    void record(AdAction action, AdFormat format, const std::string& unit);
    bool roll(double probability);
    std::optional<AdError> load_outcome(const std::string& unit);
    AdInfo make_info(AdFormat format, const std::string& unit, const std::string& placement);
    void load_fullscreen(AdFormat format, const std::string& unit, bool non_personalised);
    void show_fullscreen(AdFormat format, const std::string& unit, const std::string& placement);
    void finish_play(Showing& ad);
    void hide_showing();
    void create_view(AdFormat format, const std::string& unit, AdViewPosition position);
    void set_view_visible(AdFormat format, const std::string& unit, bool visible);
    void start_view_load(AdFormat format, const std::string& unit, View& view);
    FullscreenAdEvents& events_of(AdFormat format) { return format == AdFormat::Rewarded ? rewarded : interstitial; }
    AdViewEvents& view_events_of(AdFormat format) { return format == AdFormat::MRec ? mrec : banner; }

    AdSimSettings settings_;
    LogSink log_;
    std::mt19937 rng_;
    double now_ = 0;
    std::string sdk_key_;
    bool initialized_ = false;
    bool initializing_ = false;
    std::vector<Pending> queue_;  // sorted by (due, seq)
    std::uint64_t next_seq_ = 0;
    std::map<std::string, UnitState> interstitial_units_;
    std::map<std::string, UnitState> rewarded_units_;
    std::optional<Showing> showing_;
    std::map<std::pair<AdFormat, std::string>, View> views_;
    std::uint64_t creative_counter_ = 0;
    AdStats stats_;
    std::vector<AdRecord> records_;
};

}  // namespace platform
