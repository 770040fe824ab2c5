#pragma once

#include <string>

namespace platform {

// One effect of a post-processing profile that can be switched on and off.
struct PostEffectSwitch {
    bool enabled = false;
    float intensity = 1.0f;  // how strongly a renderer that draws it applies it
};

// A post-processing volume: its profile holds a motion-blur and an
// ambient-occlusion effect, each with an on/off switch. Plain data; the engine
// wraps it as a scene component and a renderer may draw it or not.
class PostProcessVolume {
public:
    PostEffectSwitch motion_blur;
    PostEffectSwitch ambient_occlusion;
    bool is_global = true;  // applies everywhere, not only inside a shape
    float weight = 1.0f;

    // "motion blur on, ambient occlusion off", for logs and expectations.
    std::string describe() const;
};

}  // namespace platform
