#pragma once
// The base of the UI parts that the pointer can hit: labels, images and the
// controls. Each finds its placement and canvas when it is enabled, and
// joins the UI system's list in on_enable.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {

class RectPlacement;
class Canvas;
class PanelGroup;
class UISystem;

class UIElement : public Component {
 public:
  bool raycast_target = true;  // the pointer can hit it

  RectPlacement* rect() const { return rect_; }
  Canvas* canvas() const { return canvas_; }
  UIRect screen_rect() const;
  // The product of the alphas of the panel groups above it (1 without any).
  float alpha() const;
  // False when a panel group above it blocks the pointer from it.
  bool hittable() const;
  // False when a panel group above it is not interactable.
  bool groups_interactable() const;

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 protected:
  UISystem* system() const;

 private:
  RectPlacement* rect_ = nullptr;
  Canvas* canvas_ = nullptr;
  PanelGroup* group_ = nullptr;  // the nearest panel group on it or above it
};

}  // namespace engine
