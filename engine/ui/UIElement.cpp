/*
 * Ties a UI part to its placement, canvas and panel groups, and keeps it in the UI system's list
 * while it is enabled. Questions about groups start at the nearest one and go outwards, and
 * disabled groups count for nothing.
 */
#include "engine/ui/UIElement.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/UISystem.h"

namespace engine {

UISystem* UIElement::system() const { return engine().system<UISystem>(); }

void UIElement::on_enable() {
  // These are looked up only here, so a later change of parent shows after the next enable.
  rect_ = object().get<RectPlacement>();
  canvas_ = object().get_in_parent<Canvas>();
  group_ = object().get_in_parent<PanelGroup>();
  if (auto* s = system()) s->add(*this);
}

void UIElement::on_disable() {
  if (auto* s = system()) s->remove(*this);
}

void UIElement::on_destroy() { on_disable(); }

UIRect UIElement::screen_rect() const { return rect_ ? rect_->screen_rect() : UIRect{}; }

// Nested groups multiply: 0.5 inside 0.5 gives 0.25.
float UIElement::alpha() const {
  float a = 1;
  for (const PanelGroup* g = group_; g; g = g->parent_group())
    if (g->enabled()) a *= g->alpha();
  return a;
}

bool UIElement::hittable() const {
  for (const PanelGroup* g = group_; g; g = g->parent_group())
    if (g->enabled() && !g->blocks_raycasts) return false;
  return true;
}

bool UIElement::groups_interactable() const {
  for (const PanelGroup* g = group_; g; g = g->parent_group())
    if (g->enabled() && !g->interactable) return false;
  return true;
}

}  // namespace engine
