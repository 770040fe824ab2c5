#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class AntiAliasing { None, Temporal };

// "none" / "temporal": the names scene files and scripts use.
std::string_view anti_aliasing_name(AntiAliasing mode);
std::optional<AntiAliasing> parse_anti_aliasing(std::string_view name);

// A camera's post-processing layer: its anti-aliasing mode. Plain data; the
// engine wraps it as a scene component.
class PostProcessLayer {
public:
    AntiAliasing anti_aliasing = AntiAliasing::None;
};

}  // namespace platform
