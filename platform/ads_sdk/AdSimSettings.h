#pragma once

#include <cstdint>
#include <string>

#include "platform/ads_sdk/AdTypes.h"

namespace platform {

enum class AdFill { Always, Never, Probability };
enum class AdRewardMode { Earned, Skipped };

// How the simulated ad-mediation SDK behaves. Times are in seconds of the time
// handed to `AdSimulator::pump`, so a headless run with a fixed step is exact.
struct AdSimSettings {
    AdFill fill = AdFill::Always;
    double fill_probability = 1.0;           // used when fill is Probability
    double latency = 0.5;                    // from a request (load, initialise) to its answer
    double display_failure_probability = 0; // chance that showing a loaded ad fails
    AdRewardMode reward = AdRewardMode::Earned;
    double ad_duration = 5.0;                // how long a full-screen ad plays before it can pay a reward
    bool auto_close = true;                  // the ad closes by itself at the end (headless); the desktop closes it by hand
    double banner_refresh = 30.0;            // banners and medium rectangles reload this often
    bool online = true;                      // offline, every load fails with NoNetwork
    AdErrorCode load_error = AdErrorCode::NoFill;          // what an unfilled load reports
    AdErrorCode display_error = AdErrorCode::DisplayFailed;  // what a failed display reports
    std::string reward_label = "reward";
    int reward_amount = 1;
    double revenue = 0.001;                  // dollars per impression
    std::uint32_t seed = 1;

    // Sets one setting from text, the way session scripts and the command line
    // give them: fill (always, never or a probability 0..1), latency,
    // display_failures (never, always or a probability), reward (earned,
    // skipped), ad_duration, auto_close, banner_refresh, online, load_error and
    // display_error (error-code names), reward_label, reward_amount, revenue,
    // seed. Returns "" or what was expected.
    std::string apply(const std::string& key, const std::string& value);
};

}  // namespace platform
