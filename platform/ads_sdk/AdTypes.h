#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ads_sdk/EventBus.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec };
std::string_view ad_format_name(AdFormat format);

// Error codes of the simulated SDK. Their names (`ad_error_name`) are what
// the ad front writes after "error code: ", and what settings use to pick them.
enum class AdErrorCode {
    Unspecified,
    NoFill,
    NetworkError,
    NetworkTimeout,
    NoNetwork,
    FullscreenAdAlreadyShowing,
    FullscreenAdNotReady,
    DisplayFailed,
    SdkNotInitialized,
    InvalidAdUnit,
};
std::string_view ad_error_name(AdErrorCode code);
std::optional<AdErrorCode> parse_ad_error(std::string_view name);
// "NoFill, NetworkError, ...": every name, for error messages.
std::string ad_error_names();

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
    std::string_view name() const { return ad_error_name(code); }
};

struct AdInfo {
    std::string ad_unit;
    AdFormat format = AdFormat::Interstitial;
    std::string network_name = "Simulated";
    std::string placement;
    std::string creative_id;
    double revenue = 0;  // in dollars, for revenue-paid events
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// Where a banner or medium rectangle sits on the screen.
enum class AdViewPosition { TopLeft, TopCenter, TopRight, CenterLeft, Centered, CenterRight, BottomLeft, BottomCenter, BottomRight };
std::string_view ad_view_position_name(AdViewPosition position);
std::optional<AdViewPosition> parse_ad_view_position(std::string_view name);

struct AdColor {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const AdColor&) const = default;
};

struct SdkConfiguration {
    std::string country_code = "US";
    bool test_mode = true;
};

// Events of interstitial and rewarded ads. Interstitials never raise
// `received_reward`.
struct FullscreenAdEvents {
    EventBus<const std::string& /*unit*/, const AdInfo&> loaded;
    EventBus<const std::string& /*unit*/, const AdError&> load_failed;
    EventBus<const std::string& /*unit*/, const AdError&, const AdInfo&> display_failed;
    EventBus<const std::string& /*unit*/, const AdInfo&> displayed;
    EventBus<const std::string& /*unit*/, const AdInfo&> clicked;
    EventBus<const std::string& /*unit*/, const AdInfo&> hidden;
    EventBus<const std::string& /*unit*/, const AdReward&, const AdInfo&> received_reward;
    EventBus<const std::string& /*unit*/, const AdInfo&> revenue_paid;
};

// Events of banners and medium rectangles.
struct AdViewEvents {
    EventBus<const std::string& /*unit*/, const AdInfo&> loaded;
    EventBus<const std::string& /*unit*/, const AdError&> load_failed;
    EventBus<const std::string& /*unit*/, const AdInfo&> clicked;
    EventBus<const std::string& /*unit*/, const AdInfo&> revenue_paid;
};

}  // namespace platform
