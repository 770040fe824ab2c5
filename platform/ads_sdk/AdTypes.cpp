/*
 * Turns ad formats, error codes and view positions into text, and the last two back from text.
 * Error codes and positions each have one constant table that both directions scan, so a name
 * written out parses back to the same value. Writing falls back to a fixed name for a value
 * outside the table, while parsing returns nothing and leaves the caller to decide.
 */
#include "platform/ads_sdk/AdTypes.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// The row order is also the order in which ad_error_names lists them. The size is written by hand,
// so a new code needs both a row and a larger count.
constexpr std::array<std::pair<AdErrorCode, std::string_view>, 10> error_names{{
    {AdErrorCode::Unspecified, "Unspecified"},
    {AdErrorCode::NoFill, "NoFill"},
    {AdErrorCode::NetworkError, "NetworkError"},
    {AdErrorCode::NetworkTimeout, "NetworkTimeout"},
    {AdErrorCode::NoNetwork, "NoNetwork"},
    {AdErrorCode::FullscreenAdAlreadyShowing, "FullscreenAdAlreadyShowing"},
    {AdErrorCode::FullscreenAdNotReady, "FullscreenAdNotReady"},
    {AdErrorCode::DisplayFailed, "DisplayFailed"},
    {AdErrorCode::SdkNotInitialized, "SdkNotInitialized"},
    {AdErrorCode::InvalidAdUnit, "InvalidAdUnit"},
}};

constexpr std::array<std::pair<AdViewPosition, std::string_view>, 9> position_names{{
    {AdViewPosition::TopLeft, "top_left"},
    {AdViewPosition::TopCenter, "top_center"},
    {AdViewPosition::TopRight, "top_right"},
    {AdViewPosition::CenterLeft, "center_left"},
    {AdViewPosition::Centered, "centered"},
    {AdViewPosition::CenterRight, "center_right"},
    {AdViewPosition::BottomLeft, "bottom_left"},
    {AdViewPosition::BottomCenter, "bottom_center"},
    {AdViewPosition::BottomRight, "bottom_right"},
}};

}  // namespace

std::string_view ad_format_name(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
        case AdFormat::MRec: return "mrec";
    }
    // Reached only by a value cast from outside the enumerators.
    return "unknown";
}

std::string_view ad_error_name(AdErrorCode code) {
    for (const auto& [c, n] : error_names)
        if (c == code) return n;
    return "Unspecified";
}

// The match is exact, case included: "NoFill" is found, "nofill" is not.
std::optional<AdErrorCode> parse_ad_error(std::string_view name) {
    for (const auto& [c, n] : error_names)
        if (n == name) return c;
    return std::nullopt;
}

std::string ad_error_names() {
    std::string out;
    for (const auto& [c, n] : error_names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

std::string_view ad_view_position_name(AdViewPosition position) {
    for (const auto& [p, n] : position_names)
        if (p == position) return n;
    // Only for a value without a row; all nine positions have one.
    return "centered";
}

std::optional<AdViewPosition> parse_ad_view_position(std::string_view name) {
    for (const auto& [p, n] : position_names)
        if (n == name) return p;
    return std::nullopt;
}

}  // namespace platform
