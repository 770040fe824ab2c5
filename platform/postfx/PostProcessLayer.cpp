/*
 * Converts an anti-aliasing mode to its text name and back; parsing takes exact lowercase names
 * only and gives nullopt for others.
 */
#include "platform/postfx/PostProcessLayer.h"

namespace platform {

std::string_view anti_aliasing_name(AntiAliasing mode) {
    return mode == AntiAliasing::Temporal ? "temporal" : "none";
}

std::optional<AntiAliasing> parse_anti_aliasing(std::string_view name) {
    if (name == "none") return AntiAliasing::None;
    if (name == "temporal") return AntiAliasing::Temporal;
    return std::nullopt;
}

}  // namespace platform
