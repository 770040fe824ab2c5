/*
 * Turns one key and its text value into a change to the simulated ad SDK's settings. The key picks
 * a branch, which parses the value, checks it and stores it. The result is an empty string on
 * success, otherwise a message saying what was expected. Two lambdas share the parsing of
 * durations and probabilities between keys, and the helpers ahead of them read numbers and flags
 * strictly. Bad text is reported through the returned string, so a caller that drops it won't
 * notice a refusal.
 */
#include "platform/ads_sdk/AdSimSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

// The whole string has to be one finite number: "5s" stops before the end, and "inf" or "nan"
// parse but fail isfinite. Without that last test a NaN would pass the callers' range checks,
// because every ordering comparison with it is false.
bool to_number(const std::string& s, double& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

bool to_bool(const std::string& s, bool& out) {
    if (s == "true" || s == "yes" || s == "on") return out = true, true;
    if (s == "false" || s == "no" || s == "off") return out = false, true;
    return false;
}

}  // namespace

std::string AdSimSettings::apply(const std::string& key, const std::string& value) {
    double n = 0;
    auto seconds = [&](double& field) -> std::string {
        if (!to_number(value, n) || n < 0) return "expected seconds (a number, 0 or more) for ads." + key + ", got \"" + value + "\"";
        field = n;
        return {};
    };
    // A number in 0..1 goes straight into field, but the two words only call on_word, which has to
    // set the field itself.
    auto probability = [&](const char* always, const char* never, double& field, auto on_word) -> std::string {
        if (value == always) return on_word(true), std::string();
        if (value == never) return on_word(false), std::string();
        if (!to_number(value, n) || n < 0 || n > 1)
            return std::string("expected ") + always + ", " + never + " or a probability 0..1 for ads." + key + ", got \"" + value + "\"";
        field = n;
        return {};
    };
    if (key == "fill") {
        std::string err = probability("always", "never", fill_probability, [&](bool on) {
            fill = on ? AdFill::Always : AdFill::Never;
            fill_probability = on ? 1.0 : 0.0;
        });
        // The words have already set the mode, so only a number switches it: "0.3" gives
        // fill_probability 0.3 with Probability, while "always" gives 1.0 with Always.
        if (err.empty() && value != "always" && value != "never") fill = AdFill::Probability;
        return err;
    }
    if (key == "display_failures")
        return probability("always", "never", display_failure_probability,
                           [&](bool on) { display_failure_probability = on ? 1.0 : 0.0; });
    if (key == "latency") return seconds(latency);
    if (key == "ad_duration") return seconds(ad_duration);
    if (key == "banner_refresh") {
        std::string err = seconds(banner_refresh);
        if (err.empty() && banner_refresh <= 0) return "expected more than 0 seconds for ads.banner_refresh";
        return err;
    }
    if (key == "revenue") {
        if (!to_number(value, n) || n < 0) return "expected a number, 0 or more, for ads.revenue, got \"" + value + "\"";
        revenue = n;
        return {};
    }
    if (key == "reward") {
        if (value == "earned") reward = AdRewardMode::Earned;
        else if (value == "skipped") reward = AdRewardMode::Skipped;
        else return "expected earned or skipped for ads.reward, got \"" + value + "\"";
        return {};
    }
    if (key == "auto_close" || key == "online") {
        bool b = false;
        if (!to_bool(value, b)) return "expected true or false for ads." + key + ", got \"" + value + "\"";
        (key == "online" ? online : auto_close) = b;
        return {};
    }
    if (key == "load_error" || key == "display_error") {
        auto code = parse_ad_error(value);
        if (!code) return "expected an error code (" + ad_error_names() + ") for ads." + key + ", got \"" + value + "\"";
        (key == "load_error" ? load_error : display_error) = *code;
        return {};
    }
    if (key == "reward_label") {
        reward_label = value;
        return {};
    }
    if (key == "reward_amount" || key == "seed") {
        // Parsed as 64 bits so that the range test sees the real value. The limit 0xffffffff is
        // the largest 32-bit seed, and reward_amount is capped further to fit an int: 4000000000
        // becomes 1073741824.
        long long v = 0;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (ec != std::errc() || ptr != value.data() + value.size() || v < 0 || v > 0xffffffffLL)
            return "expected a whole number, 0 or more, for ads." + key + ", got \"" + value + "\"";
        if (key == "seed") seed = static_cast<std::uint32_t>(v);
        else reward_amount = static_cast<int>(std::min<long long>(v, 1 << 30));
        return {};
    }
    return "unknown ad setting \"" + key +
           "\": expected fill, latency, display_failures, reward, ad_duration, auto_close, banner_refresh, online, "
           "load_error, display_error, reward_label, reward_amount, revenue or seed";
}

}  // namespace platform
