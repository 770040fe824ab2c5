/*
 * Builds a one-line on/off summary of the two effects; intensity, weight and is_global are left
 * out.
 */
#include "platform/postfx/PostProcessVolume.h"

namespace platform {

std::string PostProcessVolume::describe() const {
    return std::string("motion blur ") + (motion_blur.enabled ? "on" : "off") + ", ambient occlusion " +
           (ambient_occlusion.enabled ? "on" : "off");
}

}  // namespace platform
