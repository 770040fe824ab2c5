#pragma once
// A panel group ("panel_group"): an alpha over everything under it, and
// whether its elements take the pointer (blocks_raycasts) and react to it
// (interactable). Groups nest: alphas multiply.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class PanelGroup : public Component {
 public:
  bool interactable = true;
  bool blocks_raycasts = true;

  float alpha() const { return alpha_; }
  void set_alpha(float a);  // kept within 0..1
  // The enclosing group above this one, or null.
  PanelGroup* parent_group() const;

  static void describe(Describe<PanelGroup>& d);

 private:
  float alpha_ = 1;
};

}  // namespace engine
