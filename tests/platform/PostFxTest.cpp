/*
 * Checks that the names of the anti-aliasing modes parse back to the same mode, and that a default
 * volume and layer have their effects off.
 */
#include <gtest/gtest.h>

#include "platform/postfx/PostProcessLayer.h"
#include "platform/postfx/PostProcessVolume.h"

using namespace platform;

TEST(PostFx, AntiAliasingNamesRoundTripAndUnknownIsRefused) {
    for (AntiAliasing mode : {AntiAliasing::None, AntiAliasing::Temporal})
        EXPECT_EQ(parse_anti_aliasing(anti_aliasing_name(mode)), mode);
    // The enumerator's own spelling is not an accepted name, so the text form must be taken from
    // anti_aliasing_name.
    EXPECT_FALSE(parse_anti_aliasing("Temporal").has_value());
    EXPECT_FALSE(parse_anti_aliasing("").has_value());
}

TEST(PostFx, DefaultsAreOffAndDescribeSaysSo) {
    PostProcessVolume v;
    PostProcessLayer l;
    EXPECT_EQ(l.anti_aliasing, AntiAliasing::None);
    EXPECT_EQ(v.describe(), "motion blur off, ambient occlusion off");
    v.motion_blur.enabled = true;
    EXPECT_EQ(v.describe(), "motion blur on, ambient occlusion off");
}
