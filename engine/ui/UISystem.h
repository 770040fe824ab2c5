#pragma once
#include "engine/core/Ref.h"
// The event system of the UI: which element is under the pointer, which is
// selected, and the pointer's presses, drags and releases on the elements.
// The primary pointer and each touch are followed separately, so several
// on-screen controls can be held at once. A press goes to the topmost
// element under the pointer (higher canvases first, then the one drawn last:
// later in the hierarchy, children above their parents);
// the behaviours on the pressed element get on_ui_pointer_down/up, and the
// control that holds it (the element or its nearest ancestor control) gets
// the press, the drag, the release and, when released over it, the click.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/scene/ComponentList.h"

namespace engine {

class SceneObject;
class UIElement;
class Selectable;
class Dropdown;
struct PointerEvent;

class UISystem : public System {
 public:
  void add(UIElement& e) { elements_.add(&e); }
  void remove(UIElement& e);
  const ComponentList<UIElement>& elements() const { return elements_; }

  // The topmost element under a screen point that the pointer can hit.
  UIElement* hit(Vec2 screen) const;
  // The control a press at that point would go to (the element hit or its
  // nearest ancestor control, if it can be used), or null.
  Selectable* control_at(Vec2 screen) const;
  // The element under the primary pointer this frame, or null.
  SceneObject* hovered() const;
  // The control last pressed (or set); null after a press on nothing or on
  // an element that is no control.
  SceneObject* selected() const;
  void set_selected(Selectable* s);
  bool pointer_over_ui() const { return hovered_ != nullptr; }

  void pointer_phase(Engine& engine) override;
  void scene_unloading(Engine& engine) override;

 private:
  struct Press {
    int id = 0;
    bool used = false;
    Vec2 start{};
    UIElement* element = nullptr;
    Selectable* control = nullptr;
  };
  void press(Engine& engine, int id, Vec2 p);
  void drag(int id, Vec2 p);
  void release(int id, Vec2 p);
  Press* slot(int id);
  // The usable control that holds an element: itself or its nearest ancestor control.
  static Selectable* control_of(UIElement& el);
  PointerEvent event_for(const Press& pr, Vec2 p) const;
  static void deliver(SceneObject& obj, PointerEvent& e, bool down);

  ComponentList<UIElement> elements_;
  std::array<Press, 12> presses_{};
  Ref<UIElement> hovered_;
  Ref<Selectable> selected_;
  Ref<Dropdown> open_dropdown_;
};

}  // namespace engine
