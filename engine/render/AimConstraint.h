#pragma once
#include "engine/core/Ref.h"
// The head-aim constraint of a character rig ("aim_constraint"): how much
// the head turns towards its target, a weight kept within 0..1.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class SceneObject;

class AimConstraint : public Component {
 public:
  Ref<SceneObject> target;

  float weight() const { return weight_; }
  void set_weight(float w);

  static void describe(Describe<AimConstraint>& d);

 private:
  float weight_ = 1;
};

}  // namespace engine
