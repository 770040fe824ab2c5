/*
 * Lets a session script shape the ad simulator, play the user's part on its ads and check what
 * came of it. The ads: setting, the ad: step and the ads expectation work on the simulator owned
 * by the run's PlatformHub, so what a setting or step causes is what the expectation later reads
 * from its stats, records and present state. A failed expectation returns a text about the first
 * entry that does not hold, while malformed script input goes to ctx.error.
 */
#include <string>

#include "engine/core/Engine.h"
#include "engine/script/ScriptContext.h"
#include "platform/ads_sdk/AdSimulator.h"
#include "services/ads/AdController.h"
#include "services/platform/PlatformHub.h"
#include "services/script/ServiceScriptCommands.h"

namespace services {

namespace {

// Pairs a script key with the AdStats member that holds its number, so that one loop serves the
// plain counters. A new row in the table makes a counter testable and also puts its name into the
// error text of expected_keys().
struct Counter {
  const char* name;
  int platform::AdStats::*field;
};

constexpr Counter counters[] = {
    {"initialise_calls", &platform::AdStats::initialise_calls},
    {"interstitials_requested", &platform::AdStats::interstitials_requested},
    {"interstitials_loaded", &platform::AdStats::interstitials_loaded},
    {"interstitials_failed_to_load", &platform::AdStats::interstitials_failed_to_load},
    {"interstitial_show_calls", &platform::AdStats::interstitial_show_calls},
    {"interstitials_shown", &platform::AdStats::interstitials_shown},
    {"interstitials_display_failed", &platform::AdStats::interstitials_display_failed},
    {"rewarded_requested", &platform::AdStats::rewarded_requested},
    {"rewarded_loaded", &platform::AdStats::rewarded_loaded},
    {"rewarded_failed_to_load", &platform::AdStats::rewarded_failed_to_load},
    {"rewarded_show_calls", &platform::AdStats::rewarded_show_calls},
    {"rewarded_shown", &platform::AdStats::rewarded_shown},
    {"rewarded_display_failed", &platform::AdStats::rewarded_display_failed},
    {"rewards_paid", &platform::AdStats::rewards_paid},
    {"banner_loads", &platform::AdStats::banner_loads},
    {"mrec_loads", &platform::AdStats::mrec_loads},
    {"clicks", &platform::AdStats::clicks},
    {"non_personalised_requests", &platform::AdStats::non_personalised_requests},
};

// The counter names come from the table, but the closing names are written by hand and must be
// kept in step with the special keys that the ads expectation handles.
std::string expected_keys() {
  std::string all;
  for (const Counter& c : counters) all += std::string(c.name) + ", ";
  return all + "personalised_requests, banner_shown, mrec_shown, initialized, showing, placement or last_shown";
}

// Gives an empty string for a missing, null, list or map node, so callers can compare the result
// without checking first. The node itself is tested before IsScalar, which throws on an invalid
// node.
std::string scalar(const YAML::Node& n) { return n && n.IsScalar() ? n.Scalar() : std::string(); }

}  // namespace

void add_ad_script_commands(engine::ScriptCommands& commands) {
  // ads: {fill: always, latency: 0.5, reward: earned, ...}: how the simulated SDK behaves.
  commands.add_setting("ads", [](engine::ScriptContext& ctx, const YAML::Node& v) {
    PlatformHub& hub = script_hub(ctx, v);
    if (!v.IsMap()) ctx.error(v, "ads: expected a map such as {fill: always, latency: 0.5, reward: earned}");
    // Starts from a copy of the current settings: keys the script does not name keep their values,
    // and the hub gets the result in one call after the whole map has been applied.
    platform::AdSimSettings settings = hub.ad_settings();
    for (auto it : v) {
      if (!it.second.IsScalar()) ctx.error(it.second, "ads." + scalar(it.first) + ": expected a single value");
      // apply() answers with a text when it does not accept the key or value; an empty text means
      // the setting was taken.
      std::string err = settings.apply(scalar(it.first), it.second.Scalar());
      if (!err.empty()) ctx.error(it.second, err);
    }
    hub.set_ad_settings(settings);
  }, engine::Played::yes);

  // ad_front: false: no ad front is made when the start scene holds none.
  commands.add_setting("ad_front", [](engine::ScriptContext& ctx, const YAML::Node& v) {
    PlatformHub& hub = script_hub(ctx, v);
    bool on = true;
    try {
      on = v.as<bool>();
    } catch (const YAML::Exception&) {
      ctx.error(v, "ad_front: expected true or false");
    }
    // True leaves the hook from install_services as it is. False has an effect only before the
    // first scene has loaded, since the hook runs once at that point.
    if (!on) hub.set_first_scene_loaded(nullptr);
  });

  // A full-screen ad covers the game: a player closes it before he can
  // touch anything beneath.
  commands.add_cover_check([](engine::ScriptContext& ctx) -> std::optional<std::string> {
    // A run without a hub has no ads, so the null check makes it report that nothing covers the
    // game.
    auto* hub = ctx.engine().system<PlatformHub>();
    if (hub && hub->ads().shown_ad()) return std::string("a full-screen ad is on screen (close it first: ad: close)");
    return std::nullopt;
  });

  // ad: close | click | click_banner | click_mrec, what the player does to the ads
  // on screen; one frame runs so that the SDK's answer arrives.
  commands.add_step("ad", [](engine::ScriptContext& ctx, const YAML::Node& a) {
    PlatformHub& hub = script_hub(ctx, a);
    platform::AdSimulator& sdk = hub.ads();
    const std::string what = scalar(a);
    if (what == "close" || what == "click") {
      if (!sdk.shown_ad()) ctx.error(a, "ad: " + what + ": no full-screen ad is on screen");
      if (what == "close") sdk.close_shown();
      else sdk.click_shown();
    } else if (what == "click_banner" || what == "click_mrec") {
      // The same key reads the unit from the settings and names the view in the error, so the
      // message points at the setting to look at.
      const std::string key = what == "click_banner" ? "ads.banner_unit" : "ads.mrec_unit";
      const std::string unit = hub.config().get_or(key, "");
      bool on_screen = false;
      // A view is recognised by its unit alone, so the banner and the mrec need different units
      // for a script to tell them apart.
      for (const auto& view : sdk.views_on_screen()) on_screen = on_screen || view.unit == unit;
      if (!on_screen) ctx.error(a, "ad: " + what + ": the " + key + " view is not on screen with an ad");
      sdk.click_view(unit);
    } else {
      ctx.error(a, "ad: expected close, click, click_banner or click_mrec");
    }
    // The hub pumps ad events at the start of a frame; without this one, the next step could run
    // before the game had heard of the close or click.
    ctx.advance(1);
  }, engine::Played::yes);

  // expect: {ads: {interstitials_shown: 1, banner_shown: true, ...}}: what the SDK was asked and did.
  commands.add_expectation("ads", [](engine::ScriptContext& ctx, const YAML::Node& a) -> std::optional<std::string> {
    PlatformHub& hub = script_hub(ctx, a);
    if (!a.IsMap()) ctx.error(a, "ads: expected a map such as {interstitials_shown: 1}");
    const platform::AdSimulator& sdk = hub.ads();
    for (auto it : a) {
      const std::string key = scalar(it.first);
      bool found = false;
      for (const Counter& c : counters) {
        // Names in the table are unique, so at most one row matches. The found flag then keeps a
        // counter key from reaching the special keys and the unknown-key error below.
        if (key != c.name) continue;
        found = true;
        // Reads the row's number through its member pointer; check_count gives a text only when
        // the number does not fit the expected value.
        if (auto wrong = check_count(ctx, sdk.stats().*c.field, it.second)) return key + " is " + *wrong;
      }
      if (found) continue;
      if (key == "personalised_requests") {
        // Load requests that did not ask for non-personalised ads.
        long long n = 0;
        // Each record adds 1 or 0: three loads, one of them non-personalised, give 2, and records
        // of other actions add nothing.
        for (const auto& r : sdk.records()) n += r.action == platform::AdAction::Load && !r.non_personalised;
        if (auto wrong = check_count(ctx, n, it.second)) return key + " is " + *wrong;
        continue;
      }
      if (key == "placement" || key == "last_shown") {
        // The ad front's current interstitial placement, or the unit of the
        // last interstitial that went on screen.
        std::string got = "(none)";
        if (key == "placement") {
          if (AdController* ad = AdController::Instance(ctx.engine())) got = ad->_adUnitId;
          else got = "(no ad front)";
        } else {
          // There is no break, so a later match replaces an earlier one: interstitials from unit A
          // and then unit B leave B. This relies on records() being in the order of events.
          for (const auto& r : sdk.records())
            if (r.action == platform::AdAction::OnScreen && r.format == platform::AdFormat::Interstitial) got = r.unit;
        }
        // The placeholder texts are compared like a unit, so a script can expect last_shown to be
        // "(none)" to state that no interstitial went on screen.
        if (got != scalar(it.second)) return key + " is " + got + ", expected " + scalar(it.second);
        continue;
      }
      // The remaining keys are yes/no states read at the moment of the check, not totals over the
      // run, so the place of the expectation in the script matters.
      bool got = false;
      if (key == "banner_shown") got = sdk.banner_shown();
      else if (key == "mrec_shown") got = sdk.mrec_shown();
      else if (key == "initialized") got = sdk.is_initialized();
      else if (key == "showing") got = sdk.shown_ad().has_value();
      else ctx.error(it.first, "unknown ads expectation \"" + key + "\" (expected " + expected_keys() + ")");
      bool want = false;
      try {
        want = it.second.as<bool>();
      } catch (const YAML::Exception&) {
        ctx.error(it.second, key + ": expected true or false");
      }
      if (got != want) return key + " is " + (got ? "true" : "false");
    }
    // Reached when no entry failed; an empty map passes as well.
    return std::nullopt;
  });
}

}  // namespace services
