/*
 * Sends weights loaded from a scene through set_weight, so they obey the same limits as weights
 * set in code.
 */
#include "engine/render/AimConstraint.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// NaN fails every ordered comparison, so it is turned into 0 before clamping.
void AimConstraint::set_weight(float w) { weight_ = std::isnan(w) ? 0.f : clamp01(w); }

void AimConstraint::describe(Describe<AimConstraint>& d) {
  d.scene_key("aim_constraint")
      .NS_FIELD(target)
      .field_fn<float>("weight", [](AimConstraint& a, const float& w) { a.set_weight(w); },
                       [](const AimConstraint& a) { return a.weight(); });
}

}  // namespace engine
