/*
 * Simulates an ad-mediation SDK whose answers arrive as events on a clock driven by its caller.
 * Requests update counters and the action record at once, then put their event in a time-ordered
 * queue; pump moves the clock and delivers what is due. Full-screen ads go from load to ready to
 * showing, with one on screen at a time, while banners and medium rectangles are views that pump
 * reloads by itself. An SDK key and a finished initialisation are needed before a load can be
 * filled. Random outcomes come from one seeded generator, so the same settings and calls repeat
 * the same run.
 */
#include "platform/ads_sdk/AdSimulator.h"

#include <algorithm>

namespace platform {

std::string_view ad_action_name(AdAction action) {
    switch (action) {
        case AdAction::SetSdkKey: return "set_sdk_key";
        case AdAction::Initialise: return "initialise";
        case AdAction::Load: return "load";
        case AdAction::Show: return "show";
        case AdAction::Hide: return "hide";
        case AdAction::Create: return "create";
        case AdAction::SetBackground: return "set_background";
        case AdAction::OnScreen: return "on_screen";
        case AdAction::Click: return "click";
        case AdAction::Close: return "close";
    }
    return "unknown";
}

// The settings argument has been moved from by the time the generator is seeded, so the seed is
// read from settings_, which therefore has to be declared before rng_. An empty sink is replaced
// by the default, which lets the other methods call log_ without a check.
AdSimulator::AdSimulator(AdSimSettings settings, LogSink log)
    : settings_(std::move(settings)), log_(log ? std::move(log) : stdout_log()), rng_(settings_.seed) {}

// Reseeding restarts the random sequence even when the seed is unchanged. Events already queued
// keep their due time and their load outcome, but an ad on screen is measured against the new
// ad_duration from the next pump.
void AdSimulator::set_settings(const AdSimSettings& settings) {
    settings_ = settings;
    rng_.seed(settings_.seed);
}

// Keeps the queue sorted by due time, then by sequence number, so events due together fire in the
// order they were scheduled. At time 10 a delay of 0.5 lands behind an earlier entry also due at
// 10.5. A negative delay counts as 0, and even then the event waits for a pump.
void AdSimulator::schedule(double delay, std::function<void()> fire) {
    Pending p{now_ + std::max(0.0, delay), next_seq_++, std::move(fire)};
    auto at = std::upper_bound(queue_.begin(), queue_.end(), p, [](const Pending& a, const Pending& b) {
        return a.due < b.due || (a.due == b.due && a.seq < b.seq);
    });
    queue_.insert(at, std::move(p));
}

void AdSimulator::record(AdAction action, AdFormat format, const std::string& unit) {
    records_.push_back({now_, action, format, unit});
}

// Probabilities of 0 and 1 are settled without drawing a number, so certain outcomes don't advance
// the random sequence.
bool AdSimulator::roll(double probability) {
    if (probability <= 0) return false;
    if (probability >= 1) return true;
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < probability;
}

// An empty result means the load is filled. The order of the checks decides which error is
// reported when several apply: an empty unit before initialisation yields InvalidAdUnit.
std::optional<AdError> AdSimulator::load_outcome(const std::string& unit) {
    if (unit.empty()) return AdError{AdErrorCode::InvalidAdUnit, "empty ad unit"};
    if (!initialized_) return AdError{AdErrorCode::SdkNotInitialized, "the SDK is not initialised"};
    if (!settings_.online) return AdError{AdErrorCode::NoNetwork, "no network"};
    const double p = settings_.fill == AdFill::Always  ? 1.0
                     : settings_.fill == AdFill::Never ? 0.0
                                                       : settings_.fill_probability;
    if (roll(p)) return std::nullopt;
    return AdError{settings_.load_error, "no ad to serve"};
}

// Each call takes the next creative number, so the info announced by a load and the one made for
// its show carry different ids, such as "sim-1" and "sim-2".
AdInfo AdSimulator::make_info(AdFormat format, const std::string& unit, const std::string& placement) {
    AdInfo info;
    info.ad_unit = unit;
    info.format = format;
    info.placement = placement;
    info.creative_id = "sim-" + std::to_string(++creative_counter_);
    info.revenue = settings_.revenue;
    return info;
}

// --- initialisation ---------------------------------------------------------

void AdSimulator::set_sdk_key(const std::string& key) {
    // The record gets an empty unit and not the key; Interstitial merely fills the format field,
    // as no format applies here.
    sdk_key_ = key;
    record(AdAction::SetSdkKey, AdFormat::Interstitial, "");
}

// Calls are counted and recorded even when nothing starts. Once initialisation has finished,
// another call schedules it again and on_initialized is emitted a second time.
void AdSimulator::initialize() {
    ++stats_.initialise_calls;
    record(AdAction::Initialise, AdFormat::Interstitial, "");
    if (sdk_key_.empty()) {
        log_("Ad SDK: initialise called without an SDK key; nothing is initialised");
        return;
    }
    if (initializing_) return;  // joins the initialisation under way
    initializing_ = true;
    schedule(settings_.latency, [this] {
        initializing_ = false;
        initialized_ = true;
        on_initialized.emit(SdkConfiguration{});
    });
}

// --- interstitial and rewarded ----------------------------------------------

void AdSimulator::load_fullscreen(AdFormat format, const std::string& unit, bool non_personalised) {
    const bool is_rewarded = format == AdFormat::Rewarded;
    ++(is_rewarded ? stats_.rewarded_requested : stats_.interstitials_requested);
    if (non_personalised) ++stats_.non_personalised_requests;
    record(AdAction::Load, format, unit);
    records_.back().non_personalised = non_personalised;
    auto& units = is_rewarded ? rewarded_units_ : interstitial_units_;
    std::optional<AdError> error;
    // The outcome is fixed at the request, not when the answer arrives: a load made before
    // initialisation ends fails even if the SDK is ready by the time the answer is delivered.
    if (!units[unit].ready) error = load_outcome(unit);  // a unit already loaded answers loaded again
    schedule(settings_.latency, [this, format, unit, error, is_rewarded] {
        auto& units = is_rewarded ? rewarded_units_ : interstitial_units_;
        if (error) {
            ++(is_rewarded ? stats_.rewarded_failed_to_load : stats_.interstitials_failed_to_load);
            events_of(format).load_failed.emit(unit, *error);
        } else {
            // Set before the event goes out, so a handler of loaded can show the ad straight away.
            units[unit].ready = true;
            ++(is_rewarded ? stats_.rewarded_loaded : stats_.interstitials_loaded);
            events_of(format).loaded.emit(unit, make_info(format, unit, {}));
        }
    });
}

// Checks run in an order that matters: a show refused because another ad is up leaves this unit's
// ad loaded, whereas a failed display roll comes after the ad is spent. On success the screen is
// taken at once, though displayed is delivered by a later step of pump.
void AdSimulator::show_fullscreen(AdFormat format, const std::string& unit, const std::string& placement) {
    const bool is_rewarded = format == AdFormat::Rewarded;
    ++(is_rewarded ? stats_.rewarded_show_calls : stats_.interstitial_show_calls);
    record(AdAction::Show, format, unit);
    auto& units = is_rewarded ? rewarded_units_ : interstitial_units_;
    AdInfo info = make_info(format, unit, placement);
    auto fail = [&](AdErrorCode code, const char* message) {
        ++(is_rewarded ? stats_.rewarded_display_failed : stats_.interstitials_display_failed);
        // Everything is captured by value because this runs after the method has returned. The
        // message is kept as a bare pointer, so callers must pass string literals.
        schedule(0, [this, format, unit, info, code, message] {
            events_of(format).display_failed.emit(unit, AdError{code, message}, info);
        });
    };
    if (showing_) return fail(AdErrorCode::FullscreenAdAlreadyShowing, "another ad is on screen");
    auto it = units.find(unit);
    if (it == units.end() || !it->second.ready) return fail(AdErrorCode::FullscreenAdNotReady, "no ad loaded for this unit");
    it->second.ready = false;  // the loaded ad is used up either way
    if (roll(settings_.display_failure_probability)) return fail(settings_.display_error, "the ad could not be displayed");
    showing_ = Showing{format, unit, info, now_};
    ++(is_rewarded ? stats_.rewarded_shown : stats_.interstitials_shown);
    record(AdAction::OnScreen, format, unit);
    schedule(0, [this, format, unit, info] {
        events_of(format).displayed.emit(unit, info);
        events_of(format).revenue_paid.emit(unit, info);
    });
}

// Runs at most once per ad thanks to played_through, although pump calls it on every frame while a
// finished ad waits to be closed by hand. reward_paid is set here, ahead of the received_reward
// event.
void AdSimulator::finish_play(Showing& ad) {
    if (ad.played_through) return;
    ad.played_through = true;
    if (ad.format == AdFormat::Rewarded && settings_.reward == AdRewardMode::Earned) {
        ad.reward_paid = true;
        ++stats_.rewards_paid;
        AdReward reward{settings_.reward_label, settings_.reward_amount};
        schedule(0, [this, unit = ad.unit, info = ad.info, reward] { rewarded.received_reward.emit(unit, reward, info); });
    }
}

// The screen is free immediately, so another ad may be shown before hidden is delivered. Calling
// this after finish_play puts the reward event ahead of hidden in the queue.
void AdSimulator::hide_showing() {
    if (!showing_) return;
    Showing ad = std::move(*showing_);
    showing_.reset();
    schedule(0, [this, ad] { events_of(ad.format).hidden.emit(ad.unit, ad.info); });
}

void AdSimulator::load_interstitial(const std::string& unit, bool non_personalised) {
    load_fullscreen(AdFormat::Interstitial, unit, non_personalised);
}
void AdSimulator::load_rewarded(const std::string& unit, bool non_personalised) {
    load_fullscreen(AdFormat::Rewarded, unit, non_personalised);
}

bool AdSimulator::is_interstitial_ready(const std::string& unit) const {
    auto it = interstitial_units_.find(unit);
    return it != interstitial_units_.end() && it->second.ready;
}

bool AdSimulator::is_rewarded_ready(const std::string& unit) const {
    auto it = rewarded_units_.find(unit);
    return it != rewarded_units_.end() && it->second.ready;
}

void AdSimulator::show_interstitial(const std::string& unit, const std::string& placement, const std::string&) {
    show_fullscreen(AdFormat::Interstitial, unit, placement);
}

void AdSimulator::show_rewarded(const std::string& unit, const std::string& placement, const std::string&) {
    show_fullscreen(AdFormat::Rewarded, unit, placement);
}

std::optional<ShownAd> AdSimulator::shown_ad() const {
    if (!showing_) return std::nullopt;
    ShownAd out;
    out.format = showing_->format;
    out.unit = showing_->unit;
    // With a duration of 5, an ad shown at 10 has 3 seconds left at time 12. The floor of 0 covers
    // an ad that stays up past its end.
    out.remaining_seconds = std::max(0.0, settings_.ad_duration - (now_ - showing_->shown_at));
    out.reward_paid = showing_->reward_paid;
    return out;
}

// Closing early forfeits the reward: a 5 second rewarded ad shown at 10 and closed at 12 only
// emits hidden. The record is written first because hide_showing empties showing_.
void AdSimulator::close_shown() {
    if (!showing_) return;
    record(AdAction::Close, showing_->format, showing_->unit);
    // Closed after it played through: the reward is due even if no pump has seen the end yet.
    if (now_ - showing_->shown_at >= settings_.ad_duration) finish_play(*showing_);
    hide_showing();
}

void AdSimulator::click_shown() {
    if (!showing_) return;
    ++stats_.clicks;
    record(AdAction::Click, showing_->format, showing_->unit);
    // The ad's details are copied, since it may be closed before the click is delivered.
    schedule(0, [this, format = showing_->format, unit = showing_->unit, info = showing_->info] {
        events_of(format).clicked.emit(unit, info);
    });
}

// --- banners and medium rectangles ------------------------------------------

void AdSimulator::create_view(AdFormat format, const std::string& unit, AdViewPosition position) {
    record(AdAction::Create, format, unit);
    // Creating a view again only moves it; its ad, visibility and reload time stay. A new view is
    // due at once, but pump starts its load only after initialisation.
    auto [it, fresh] = views_.try_emplace({format, unit});
    View& v = it->second;
    v.position = position;
    if (fresh) {
        v.format = format;
        v.next_load = now_;
    }
}

// The call is recorded even if the view is unknown. Visibility has no effect on loading: hidden
// views keep refreshing.
void AdSimulator::set_view_visible(AdFormat format, const std::string& unit, bool visible) {
    record(visible ? AdAction::Show : AdAction::Hide, format, unit);
    auto it = views_.find({format, unit});
    if (it == views_.end()) {
        log_("Ad SDK: " + std::string(visible ? "show" : "hide") + " of " + std::string(ad_format_name(format)) +
             " \"" + unit + "\", which was never created; ignored");
        return;
    }
    it->second.visible = visible;
}

void AdSimulator::start_view_load(AdFormat format, const std::string& unit, View& view) {
    // Stops pump from starting a second load while this one waits for its answer.
    view.loading = true;
    ++(format == AdFormat::MRec ? stats_.mrec_loads : stats_.banner_loads);
    std::optional<AdError> error = load_outcome(unit);
    schedule(settings_.latency, [this, format, unit, error] {
        auto it = views_.find({format, unit});
        if (it == views_.end()) return;
        View& v = it->second;
        v.loading = false;
        // The interval counts from the answer, whether it succeeded or failed: with latency 0.5
        // and refresh 30, a load started at 0 is answered at 0.5 and repeated from 30.5.
        v.next_load = now_ + settings_.banner_refresh;
        if (error) {
            view_events_of(format).load_failed.emit(unit, *error);  // keeps the ad it had, if any
            return;
        }
        v.loaded = true;
        AdInfo info = make_info(format, unit, {});
        view_events_of(format).loaded.emit(unit, info);
        auto again = views_.find({format, unit});  // a handler may have changed the views
        // Visibility is read after the loaded handlers have run, so a view shown by one of them
        // earns this impression. An ad loaded while hidden pays nothing when its view is shown
        // later.
        if (again != views_.end() && again->second.visible) view_events_of(format).revenue_paid.emit(unit, info);
    });
}

void AdSimulator::create_banner(const std::string& unit, AdViewPosition position) {
    create_view(AdFormat::Banner, unit, position);
}

void AdSimulator::set_banner_background_color(const std::string& unit, AdColor color) {
    record(AdAction::SetBackground, AdFormat::Banner, unit);
    auto it = views_.find({AdFormat::Banner, unit});
    if (it == views_.end()) {
        log_("Ad SDK: background colour of banner \"" + unit + "\", which was never created; ignored");
        return;
    }
    it->second.background = color;
}

void AdSimulator::show_banner(const std::string& unit) { set_view_visible(AdFormat::Banner, unit, true); }
void AdSimulator::hide_banner(const std::string& unit) { set_view_visible(AdFormat::Banner, unit, false); }
void AdSimulator::create_mrec(const std::string& unit, AdViewPosition position) {
    create_view(AdFormat::MRec, unit, position);
}
void AdSimulator::show_mrec(const std::string& unit) { set_view_visible(AdFormat::MRec, unit, true); }
void AdSimulator::hide_mrec(const std::string& unit) { set_view_visible(AdFormat::MRec, unit, false); }

// Tells whether a banner has been asked to show, even if no ad has loaded for it yet;
// views_on_screen also requires a loaded ad.
bool AdSimulator::banner_shown() const {
    for (const auto& [key, v] : views_)
        if (key.first == AdFormat::Banner && v.visible) return true;
    return false;
}

bool AdSimulator::mrec_shown() const {
    for (const auto& [key, v] : views_)
        if (key.first == AdFormat::MRec && v.visible) return true;
    return false;
}

std::vector<AdViewOnScreen> AdSimulator::views_on_screen() const {
    std::vector<AdViewOnScreen> out;
    for (const auto& [key, v] : views_)
        if (v.visible && v.loaded) out.push_back({key.first, key.second, v.position, v.background});
    return out;
}

// The search covers both view formats and stops at the first visible, loaded match, so one call
// yields at most one click. Without a match nothing is counted or recorded.
void AdSimulator::click_view(const std::string& unit) {
    for (auto& [key, v] : views_) {
        if (key.second != unit || !v.visible || !v.loaded) continue;
        ++stats_.clicks;
        record(AdAction::Click, key.first, unit);
        schedule(0, [this, format = key.first, unit, info = make_info(key.first, unit, {})] {
            view_events_of(format).clicked.emit(unit, info);
        });
        return;
    }
}

// --- the frame --------------------------------------------------------------

void AdSimulator::pump(double now_seconds) {
    now_ = std::max(now_, now_seconds);  // time never runs backwards for the SDK

    // start_view_load only queues work and runs no handler, so views_ can't change during this
    // loop.
    if (initialized_)
        for (auto& [key, v] : views_)
            if (!v.loading && now_ >= v.next_load) start_view_load(key.first, key.second, v);

    if (showing_ && now_ - showing_->shown_at >= settings_.ad_duration) {
        finish_play(*showing_);
        // Without auto_close the ad stays in showing_ and blocks other full-screen ads until
        // close_shown is called.
        if (settings_.auto_close) hide_showing();
    }

    // Only what was queued before this point is delivered now: an answer to a
    // request made by a handler waits for the next frame even with no latency.
    const std::uint64_t boundary = next_seq_;
    for (;;) {
        // The search restarts from the front after each event because handlers may insert into the
        // queue. It also steps over entries too new for this call to reach older ones behind them.
        auto it = std::find_if(queue_.begin(), queue_.end(),
                               [&](const Pending& p) { return p.due <= now_ && p.seq < boundary; });
        if (it == queue_.end() || it->due > now_) break;
        // The callback is moved out and its entry erased before the call, since a handler that
        // schedules something would invalidate the iterator.
        std::function<void()> fire = std::move(it->fire);
        queue_.erase(it);
        fire();
    }
}

}  // namespace platform
