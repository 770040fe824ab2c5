/*
 * Drives the ad simulator on a clock fed in by hand and compares the event lines it delivers with
 * the lines expected. Requests may change state at once, but the events that answer them reach
 * subscribers only from pump(t), when their time has come. A test therefore builds a simulator,
 * attaches a Recorder before asking for anything, makes requests and calls frame() with chosen
 * times. Waits count from the time of the last pump, so a load asked for at 0.5 with latency 0.5
 * answers at 1.0.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/ads_sdk/AdSimulator.h"

using namespace platform;

namespace {

// Subscribes to every event and writes one line per delivery, checking that
// each arrives inside `pump` and on the pumping thread.
struct Recorder {
    // Held by reference, and the handlers below capture `this`, so the simulator must be built
    // first and the Recorder must stay at one address while pump() can still run.
    AdSimulator& sdk;
    std::vector<std::string> lines;
    bool in_pump = false;
    int outside_pump = 0;
    std::thread::id pump_thread;

    explicit Recorder(AdSimulator& s) : sdk(s) {
        sdk.on_initialized.subscribe([this](const SdkConfiguration&) { note("initialised"); });
        watch(sdk.interstitial, "interstitial");
        watch(sdk.rewarded, "rewarded");
        watch_view(sdk.banner, "banner");
        watch_view(sdk.mrec, "mrec");
    }
    void note(const std::string& line) {
        if (!in_pump || std::this_thread::get_id() != pump_thread) ++outside_pump;
        lines.push_back(line);
    }
    void watch(FullscreenAdEvents& e, const std::string& kind) {
        e.loaded.subscribe([=, this](const std::string& u, const AdInfo&) { note(kind + " loaded " + u); });
        e.load_failed.subscribe([=, this](const std::string& u, const AdError& err) {
            note(kind + " load failed " + u + " " + std::string(err.name()));
        });
        e.display_failed.subscribe([=, this](const std::string& u, const AdError& err, const AdInfo&) {
            note(kind + " display failed " + u + " " + std::string(err.name()));
        });
        e.displayed.subscribe([=, this](const std::string& u, const AdInfo&) { note(kind + " displayed " + u); });
        e.clicked.subscribe([=, this](const std::string& u, const AdInfo&) { note(kind + " clicked " + u); });
        e.hidden.subscribe([=, this](const std::string& u, const AdInfo&) { note(kind + " hidden " + u); });
        // The line holds the unit twice, from the argument and from info.ad_unit, so "rewarded
        // reward R coins 3 R" also proves that the two agree.
        e.received_reward.subscribe([=, this](const std::string& u, const AdReward& r, const AdInfo& info) {
            note(kind + " reward " + u + " " + r.label + " " + std::to_string(r.amount) + " " + info.ad_unit);
        });
        e.revenue_paid.subscribe([=, this](const std::string& u, const AdInfo&) { note(kind + " revenue " + u); });
    }
    void watch_view(AdViewEvents& e, const std::string& kind) {
        e.loaded.subscribe([=, this](const std::string& u, const AdInfo&) { note(kind + " loaded " + u); });
        e.load_failed.subscribe([=, this](const std::string& u, const AdError& err) {
            note(kind + " load failed " + u + " " + std::string(err.name()));
        });
        e.clicked.subscribe([=, this](const std::string& u, const AdInfo&) { note(kind + " clicked " + u); });
        e.revenue_paid.subscribe([=, this](const std::string& u, const AdInfo&) { note(kind + " revenue " + u); });
    }
    // One frame at time t; returns the lines it delivered.
    std::vector<std::string> frame(double t) {
        // `lines` grows over the whole test, so its old size marks where the lines of this frame
        // begin.
        const std::size_t before = lines.size();
        in_pump = true;
        pump_thread = std::this_thread::get_id();
        sdk.pump(t);
        in_pump = false;
        return {lines.begin() + static_cast<long>(before), lines.end()};
    }
    // Frames of `step` seconds from `from` up to `to`.
    void run(double from, double to, double step = 0.1) {
        // Each time is computed from i instead of by repeated addition, which keeps rounding
        // errors from building up. The 1e-9 lets the last frame in when rounding puts it a hair
        // above `to`; run(0, 2) makes 21 frames, with i from 0 to 20.
        for (int i = 0; from + i * step <= to + 1e-9; ++i) frame(from + i * step);
    }
};

using Lines = std::vector<std::string>;

AdSimSettings quiet(double latency = 0.5) {
    AdSimSettings s;
    s.latency = latency;
    s.ad_duration = 5;
    return s;
}

AdSimulator make(AdSimSettings s = quiet()) {
    return AdSimulator(s, [](std::string_view) {});
}

// Leaves the clock at 0.5, which is where the waits in the calling tests begin, and so needs a
// latency of at most 0.5. A failed ASSERT_TRUE leaves only this helper, not the calling test.
void start(AdSimulator& sdk, Recorder& rec) {
    sdk.set_sdk_key("key");
    sdk.initialize();
    rec.frame(0);
    rec.frame(0.5);
    ASSERT_TRUE(sdk.is_initialized());
}

}  // namespace

TEST(AdSimulator, InitialisesAfterTheLatencyOnlyInsidePump) {
    AdSimulator sdk = make();
    Recorder rec(sdk);
    sdk.initialize();  // no key: nothing
    rec.run(0, 2);
    EXPECT_FALSE(sdk.is_initialized());
    EXPECT_TRUE(rec.lines.empty());

    sdk.set_sdk_key("key");
    sdk.initialize();
    sdk.initialize();  // joins the one under way
    EXPECT_EQ(rec.frame(2.4), Lines{});
    EXPECT_EQ(rec.frame(2.5), Lines{"initialised"});
    EXPECT_TRUE(sdk.is_initialized());
    sdk.initialize();  // finished before: answered again, for late subscribers
    EXPECT_EQ(rec.frame(3.0), Lines{"initialised"});
    EXPECT_EQ(rec.outside_pump, 0);
}

TEST(AdSimulator, InterstitialLoadsShowsAndHidesInOrder) {
    AdSimulator sdk = make();
    Recorder rec(sdk);
    start(sdk, rec);
    EXPECT_FALSE(sdk.is_interstitial_ready("A"));
    sdk.load_interstitial("A");
    EXPECT_EQ(rec.frame(0.9), Lines{});
    EXPECT_EQ(rec.frame(1.0), Lines{"interstitial loaded A"});
    EXPECT_TRUE(sdk.is_interstitial_ready("A"));
    EXPECT_FALSE(sdk.is_interstitial_ready("B"));

    sdk.show_interstitial("A");
    // State changes during the show call itself: the loaded ad is taken and shown_ad() already
    // answers. Only the events wait for a pump.
    EXPECT_FALSE(sdk.is_interstitial_ready("A"));
    auto shown = sdk.shown_ad();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->unit, "A");
    EXPECT_EQ(shown->format, AdFormat::Interstitial);
    EXPECT_EQ(rec.frame(1.0), (Lines{"interstitial displayed A", "interstitial revenue A"}));
    rec.frame(3.0);
    // Shown at 1.0 for 5 seconds, so at 3.0 there are 5 - 2 = 3 left and the ad hides at 6.0.
    EXPECT_DOUBLE_EQ(sdk.shown_ad()->remaining_seconds, 3.0);
    EXPECT_EQ(rec.frame(5.9), Lines{});
    EXPECT_EQ(rec.frame(6.0), Lines{"interstitial hidden A"});
    EXPECT_FALSE(sdk.shown_ad());

    const AdStats& st = sdk.stats();
    EXPECT_EQ(st.interstitials_requested, 1);
    EXPECT_EQ(st.interstitials_loaded, 1);
    EXPECT_EQ(st.interstitials_shown, 1);
    EXPECT_EQ(rec.outside_pump, 0);
}

TEST(AdSimulator, EveryShowEndsInHiddenOrDisplayFailed) {
    AdSimSettings s = quiet();
    // This code is for failures drawn by display_failure_probability. The refusals below, for an
    // ad not loaded or another ad on screen, keep their own codes although this one is set from
    // the start.
    s.display_error = AdErrorCode::NetworkTimeout;
    AdSimulator sdk = make(s);
    Recorder rec(sdk);
    start(sdk, rec);

    sdk.show_interstitial("A");  // nothing loaded
    EXPECT_EQ(rec.frame(0.6), Lines{"interstitial display failed A FullscreenAdNotReady"});

    sdk.load_interstitial("A");
    sdk.load_rewarded("R");
    rec.frame(1.1);
    sdk.show_interstitial("A");
    sdk.show_rewarded("R");  // one full-screen ad at a time
    EXPECT_EQ(rec.frame(1.1), (Lines{"interstitial displayed A", "interstitial revenue A",
                                     "rewarded display failed R FullscreenAdAlreadyShowing"}));
    EXPECT_TRUE(sdk.is_rewarded_ready("R"));  // not used up by the refused show
    sdk.close_shown();
    EXPECT_EQ(rec.frame(1.2), Lines{"interstitial hidden A"});

    // Probability 1 makes the failure certain whatever the seed. The change takes effect on a
    // running simulator, and on an ad that was loaded before it.
    s.display_failure_probability = 1;
    sdk.set_settings(s);
    sdk.show_rewarded("R");
    EXPECT_EQ(rec.frame(1.3), Lines{"rewarded display failed R NetworkTimeout"});
    EXPECT_FALSE(sdk.is_rewarded_ready("R"));  // a failed display uses the ad up
    EXPECT_EQ(sdk.stats().rewarded_display_failed, 2);
}

TEST(AdSimulator, FillSettingDecidesLoadsWithNamedErrorCodes) {
    struct Case {
        const char* fill;
        const char* load_error;
        bool online;
        Lines expect;
    };
    const Case cases[] = {
        {"always", "NoFill", true, {"interstitial loaded A"}},
        {"never", "NoFill", true, {"interstitial load failed A NoFill"}},
        {"never", "NetworkTimeout", true, {"interstitial load failed A NetworkTimeout"}},
        {"always", "NoFill", false, {"interstitial load failed A NoNetwork"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fill) + " " + c.load_error);
        AdSimSettings s = quiet(0.25);
        ASSERT_EQ(s.apply("fill", c.fill), "");
        ASSERT_EQ(s.apply("load_error", c.load_error), "");
        s.online = c.online;
        AdSimulator sdk = make(s);
        Recorder rec(sdk);
        // start() is not used because it pumps on to 0.5. With latency 0.25 the SDK is ready at
        // 0.25, and the load asked for then is due at 0.5, the frame that is compared.
        sdk.set_sdk_key("key");
        sdk.initialize();
        rec.frame(0);
        rec.frame(0.25);
        sdk.load_interstitial("A");
        EXPECT_EQ(rec.frame(0.5), c.expect);
    }
    // Loading before the SDK is initialised fails rather than hanging.
    AdSimulator sdk = make();
    Recorder rec(sdk);
    sdk.load_rewarded("R");
    EXPECT_EQ(rec.frame(0.5), Lines{"rewarded load failed R SdkNotInitialized"});
}

TEST(AdSimulator, RewardIsPaidOnlyWhenEarnedAndPlayedThrough) {
    struct Case {
        const char* reward;
        double close_at;  // < 0: closes by itself
        Lines after_show;
    };
    const Case cases[] = {
        {"earned", -1, {"rewarded displayed R", "rewarded revenue R", "rewarded reward R coins 3 R", "rewarded hidden R"}},
        {"skipped", -1, {"rewarded displayed R", "rewarded revenue R", "rewarded hidden R"}},
        {"earned", 2.0, {"rewarded displayed R", "rewarded revenue R", "rewarded hidden R"}},  // closed early
        {"earned", 6.0, {"rewarded displayed R", "rewarded revenue R", "rewarded reward R coins 3 R", "rewarded hidden R"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reward) + " close " + std::to_string(c.close_at));
        AdSimSettings s = quiet();
        ASSERT_EQ(s.apply("reward", c.reward), "");
        s.reward_label = "coins";
        s.reward_amount = 3;
        // A row with its own closing time must turn automatic closing off, or the ad would hide
        // itself at 6.0, before the last row closes it at 7.0.
        s.auto_close = c.close_at < 0;
        AdSimulator sdk = make(s);
        Recorder rec(sdk);
        start(sdk, rec);
        sdk.load_rewarded("R");
        rec.frame(1.0);
        const std::size_t from = rec.lines.size();
        sdk.show_rewarded("R");
        for (double t = 1.0; t <= 8.0 + 1e-9; t += 0.5) {
            rec.frame(t);
            // close_at counts from the show at 1.0. The value 2.0 closes at t = 3.0 with 3 of the
            // 5 seconds unplayed, so no reward is due; 6.0 closes at t = 7.0, one second after the
            // ad has played through, and the reward is paid. The shown_ad() check keeps later
            // frames from closing again.
            if (c.close_at >= 0 && t >= 1.0 + c.close_at && sdk.shown_ad()) sdk.close_shown();
        }
        EXPECT_EQ(Lines(rec.lines.begin() + static_cast<long>(from), rec.lines.end()), c.after_show);
        EXPECT_EQ(sdk.stats().rewards_paid, c.after_show.size() == 4 ? 1 : 0);
    }
}

TEST(AdSimulator, DesktopCanClickAndCloseTheShownAd) {
    AdSimSettings s = quiet();
    s.auto_close = false;
    AdSimulator sdk = make(s);
    Recorder rec(sdk);
    start(sdk, rec);
    sdk.load_interstitial("A");
    rec.frame(1);
    sdk.show_interstitial("A");
    rec.frame(1);
    rec.frame(20);  // played through, but stays until closed
    ASSERT_TRUE(sdk.shown_ad());
    EXPECT_EQ(sdk.shown_ad()->remaining_seconds, 0);
    sdk.click_shown();
    sdk.close_shown();
    // shown_ad() is empty as soon as close_shown() returns, while both events wait for the next
    // frame and keep the order of the calls.
    EXPECT_FALSE(sdk.shown_ad());
    EXPECT_EQ(rec.frame(20.1), (Lines{"interstitial clicked A", "interstitial hidden A"}));
    EXPECT_EQ(sdk.stats().clicks, 1);
}

TEST(AdSimulator, BannersLoadByThemselvesAndRefresh) {
    AdSimSettings s = quiet();
    s.banner_refresh = 10;
    AdSimulator sdk = make(s);
    Recorder rec(sdk);
    sdk.create_banner("B", AdViewPosition::TopCenter);  // before initialisation: waits for it
    sdk.set_banner_background_color("B", {0, 0, 0, 1});
    sdk.create_mrec("M", AdViewPosition::BottomCenter);
    sdk.show_banner("B");
    EXPECT_TRUE(sdk.banner_shown());
    EXPECT_FALSE(sdk.mrec_shown());
    rec.run(0, 3);
    EXPECT_EQ(rec.lines, Lines{});  // no key, no initialisation, no load
    sdk.set_sdk_key("key");
    sdk.initialize();
    // Asked for at 3, initialisation comes at about 3.5 and the waiting views load at about 4.
    // Only B is visible, so only B brings revenue.
    rec.run(3.1, 4.5);
    EXPECT_EQ(rec.lines, (Lines{"initialised", "banner loaded B", "banner revenue B", "mrec loaded M"}));
    auto on_screen = sdk.views_on_screen();
    ASSERT_EQ(on_screen.size(), 1u);  // the hidden medium rectangle is not drawn
    EXPECT_EQ(on_screen[0].unit, "B");
    EXPECT_EQ(on_screen[0].position, AdViewPosition::TopCenter);
    EXPECT_EQ(on_screen[0].background, (AdColor{0, 0, 0, 1}));

    rec.lines.clear();
    sdk.hide_banner("B");
    sdk.show_mrec("M");
    sdk.click_view("M");
    // The range holds one refresh, about 10 seconds after the first loads, and ends before a
    // second. The hidden B is still refreshed but pays no revenue. M pays with its refresh, not
    // when show_mrec() reveals the content already loaded.
    rec.run(4.6, 15.0);
    EXPECT_EQ(rec.lines, (Lines{"mrec clicked M", "banner loaded B", "mrec loaded M", "mrec revenue M"}));
    EXPECT_FALSE(sdk.banner_shown());
    EXPECT_TRUE(sdk.mrec_shown());
    EXPECT_EQ(sdk.stats().banner_loads, 2);

    sdk.show_banner("never-created");  // logged and ignored
    EXPECT_EQ(sdk.records().back().action, AdAction::Show);
    EXPECT_EQ(rec.outside_pump, 0);
}

TEST(AdSimulator, AnswersToRequestsMadeInAHandlerWaitForTheNextFrame) {
    // Latency 0 makes an answer due at the moment of the request, so the load asked for inside the
    // handler is already due while the pump for time 1 is still running.
    AdSimulator sdk = make(quiet(0));
    Recorder rec(sdk);
    start(sdk, rec);
    // Reload at once after every failure, as the ad front does after a display failure.
    sdk.interstitial.display_failed.subscribe(
        [&](const std::string& u, const AdError&, const AdInfo&) { sdk.load_interstitial(u); });
    sdk.show_interstitial("A");
    EXPECT_EQ(rec.frame(1), Lines{"interstitial display failed A FullscreenAdNotReady"});
    // Pumping the same time again brings the load. If one pump served both, a handler that retries
    // after each failure could keep it running without end.
    EXPECT_EQ(rec.frame(1), Lines{"interstitial loaded A"});
}

TEST(AdSimulator, SameSeedSameEventsOtherSeedOtherEvents) {
    // Plays a session that feeds itself: initialisation asks for the first load, a loaded ad is
    // shown, and a failed load, a failed display or a hidden ad asks for the next load.
    auto session = [](std::uint32_t seed) {
        AdSimSettings s = quiet(0.3);
        // EXPECT rather than ASSERT, since a failing ASSERT returns without a value, which does
        // not compile in a lambda that returns lines.
        EXPECT_EQ(s.apply("fill", "0.5"), "");
        EXPECT_EQ(s.apply("display_failures", "0.3"), "");
        s.seed = seed;
        AdSimulator sdk = make(s);
        Recorder rec(sdk);
        sdk.set_sdk_key("key");
        sdk.initialize();
        sdk.interstitial.loaded.subscribe([&](const std::string& u, const AdInfo&) { sdk.show_interstitial(u); });
        sdk.interstitial.load_failed.subscribe([&](const std::string& u, const AdError&) { sdk.load_interstitial(u); });
        sdk.interstitial.hidden.subscribe([&](const std::string& u, const AdInfo&) { sdk.load_interstitial(u); });
        sdk.interstitial.display_failed.subscribe(
            [&](const std::string& u, const AdError&, const AdInfo&) { sdk.load_interstitial(u); });
        sdk.on_initialized.subscribe([&](const SdkConfiguration&) { sdk.load_interstitial("A"); });
        // 6001 frames at 60 per second cover 100 seconds. Dividing the frame number gives the same
        // times in each session, so the seed is the only difference between them.
        for (int frame = 0; frame <= 6000; ++frame) {
            const std::size_t before = rec.lines.size();
            rec.frame(frame / 60.0);
            // With the frame number in front, comparing two sessions covers when each line arrived
            // as well as the order.
            for (std::size_t i = before; i < rec.lines.size(); ++i)
                rec.lines[i] = std::to_string(frame) + " " + rec.lines[i];
        }
        EXPECT_EQ(rec.outside_pump, 0);
        return rec.lines;
    };
    const Lines first = session(7);
    EXPECT_GT(first.size(), 40u);
    EXPECT_EQ(session(7), first);
    EXPECT_NE(session(8), first);
    // With fill 0.5 both outcomes occur.
    auto count = [&](const std::string& what) {
        return std::count_if(first.begin(), first.end(), [&](const auto& l) { return l.find(what) != std::string::npos; });
    };
    EXPECT_GT(count("load failed"), 0);
    EXPECT_GT(count("displayed"), 0);
    EXPECT_GT(count("display failed A DisplayFailed"), 0);
}

TEST(AdSimSettings, TextSettingsAreCheckedAndExplained) {
    AdSimSettings s;
    // One key sets two fields: a number selects AdFill::Probability and is stored, while a word
    // such as "never" selects the mode by itself.
    EXPECT_EQ(s.apply("fill", "0.25"), "");
    EXPECT_EQ(s.fill, AdFill::Probability);
    EXPECT_DOUBLE_EQ(s.fill_probability, 0.25);
    EXPECT_EQ(s.apply("fill", "never"), "");
    EXPECT_EQ(s.fill, AdFill::Never);
    EXPECT_EQ(s.apply("latency", "1.5"), "");
    EXPECT_DOUBLE_EQ(s.latency, 1.5);
    EXPECT_EQ(s.apply("seed", "42"), "");
    EXPECT_EQ(s.seed, 42u);
    const std::pair<const char*, const char*> bad[] = {
        {"fill", "sometimes"}, {"fill", "1.5"},           {"latency", "-1"},     {"reward", "maybe"},
        {"load_error", "Oops"}, {"display_failures", "x"}, {"auto_close", "2"},  {"seed", "-3"},
        {"no_such", "1"},
    };
    for (const auto& [key, value] : bad) {
        // Fresh settings for each row keep an earlier row from affecting a later one. The message
        // must hold the key, so that the refused setting can be found among several.
        const std::string err = AdSimSettings{}.apply(key, value);
        EXPECT_NE(err, "") << key << "=" << value;
        EXPECT_NE(err.find(key), std::string::npos) << err;
    }
    EXPECT_NE(AdSimSettings{}.apply("load_error", "Oops").find("NoFill"), std::string::npos);
}
