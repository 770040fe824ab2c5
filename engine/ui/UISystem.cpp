/*
 * Turns mouse and touch input into calls on UI controls and behaviours. pointer_phase hands each
 * pointer to press, drag or release; hit finds the topmost element there and control_of the
 * control it belongs to. A slot in presses_ remembers, per pointer id, what took the press until
 * the release. Behaviour hooks run before the control's own handler and may disable elements, so
 * remove() clears the system's pointers to an element that leaves.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIElement.h"

namespace engine {

void UISystem::set_selected(Selectable* s) { selected_ = s; }

namespace {
constexpr int k_mouse = -1;

// The path of sibling positions from the root down (roots by their place
// in the engine's list), deepest last; at most `cap` levels.
int chain(const SceneObject& o, const Engine& engine, std::size_t* out, int cap) {
  std::size_t tmp[64];
  int n = 0;
  for (const SceneObject* c = &o; c && n < 64; c = c->parent()) {
    const auto& sibs = c->parent() ? c->parent()->children() : engine.roots();
    std::size_t i = 0;
    while (i < sibs.size() && sibs[i] != c) ++i;
    tmp[n++] = i;
  }
  // tmp runs from the object up to its root, so it is copied backwards. The second child of the
  // first root gives tmp {1, 0} and out {0, 1}.
  int m = n < cap ? n : cap;
  for (int k = 0; k < m; ++k) out[k] = tmp[n - 1 - k];
  return m;
}

// True when `a` is drawn above `b`: later in the hierarchy, or inside it.
bool drawn_above(const SceneObject& a, const SceneObject& b) {
  std::size_t ca[64], cb[64];
  int na = chain(a, a.engine(), ca, 64), nb = chain(b, b.engine(), cb, 64);
  // The first differing level decides: {0, 2} is above {0, 1, 5}. When one path is the start of
  // the other, the deeper object is above, so a child covers its parent.
  for (int k = 0; k < na && k < nb; ++k)
    if (ca[k] != cb[k]) return ca[k] > cb[k];
  return na > nb;
}
}  // namespace

// A press slot stays in use with its pointers cleared, so the release still finds and frees it.
// Element and control are cleared separately: hiding the label of a pressed button leaves the
// button pressed.
void UISystem::remove(UIElement& e) {
  elements_.remove(&e);
  if (hovered_ == &e) hovered_ = nullptr;
  if (selected_ == &e) selected_ = nullptr;
  if (open_dropdown_ == &e) open_dropdown_ = nullptr;
  for (auto& p : presses_)
    if (p.used && (p.element == &e || p.control == &e)) {
      if (p.control == &e) p.control = nullptr;
      if (p.element == &e) p.element = nullptr;
    }
}

UIElement* UISystem::hit(Vec2 screen) const {
  UIElement* best = nullptr;
  int best_sort = 0;
  for (UIElement* e : elements_.items()) {
    if (!e || !e->raycast_target || !e->active_and_enabled() || !e->canvas() || !e->rect()) continue;
    int sort = e->canvas()->sort_order;
    // The canvas with the higher sort_order wins whatever the hierarchy says; drawn_above only
    // settles ties.
    if (best && sort < best_sort) continue;
    if (!e->screen_rect().contains(screen) || !e->hittable()) continue;
    if (best && sort == best_sort && !drawn_above(e->object(), best->object())) continue;
    best = e;
    best_sort = sort;
  }
  return best;
}

// The search ends at the nearest active control even if it cannot interact. A button that is not
// interactable thus gives null, and the press does not pass to a control further up.
Selectable* UISystem::control_of(UIElement& el) {
  Selectable* control = nullptr;
  for (SceneObject* o = &el.object(); o; o = o->parent())
    if (auto* s = o->get<Selectable>(); s && s->active_and_enabled()) {
      control = s;
      break;
    }
  return control && control->can_interact() ? control : nullptr;
}

Selectable* UISystem::control_at(Vec2 screen) const {
  UIElement* el = hit(screen);
  return el ? control_of(*el) : nullptr;
}

SceneObject* UISystem::hovered() const { return hovered_ ? &hovered_->object() : nullptr; }
SceneObject* UISystem::selected() const { return selected_ ? &selected_->object() : nullptr; }

UISystem::Press* UISystem::slot(int id) {
  for (auto& p : presses_)
    if (p.used && p.id == id) return &p;
  return nullptr;
}

// target is what lies under the pointer now, while pressed stays what took the press: the control,
// or the plain element when there is none.
PointerEvent UISystem::event_for(const Press& pr, Vec2 p) const {
  PointerEvent e;
  e.pointer_id = pr.id;
  e.position = p;
  e.press_position = pr.start;
  if (UIElement* h = hit(p)) e.target = &h->object();
  if (pr.control) e.pressed = &pr.control->object();
  else if (pr.element) e.pressed = &pr.element->object();
  return e;
}

void UISystem::deliver(SceneObject& obj, PointerEvent& e, bool down) {
  // Index loop: a hook may add components.
  for (std::size_t i = 0; i < obj.components().size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(obj.components()[i].get());
    if (!b || !b->active_and_enabled()) continue;
    if (down) obj.engine().guard(*b, "on_ui_pointer_down", [&] { b->on_ui_pointer_down(e); });
    else obj.engine().guard(*b, "on_ui_pointer_up", [&] { b->on_ui_pointer_up(e); });
  }
}

void UISystem::press(Engine& engine, int id, Vec2 p) {
  // An open dropdown takes the next press: an option chooses, anything else closes it.
  if (open_dropdown_) {
    Dropdown* d = open_dropdown_;
    open_dropdown_ = nullptr;
    int opt = d->option_at(p);
    d->set_expanded(false);
    // Choosing an option uses up the press. Any other press closes the list and then goes on to
    // whatever it hits.
    if (opt >= 0) {
      d->set_value(opt);
      return;
    }
  }
  UIElement* el = hit(p);
  if (!el) {
    selected_ = nullptr;
    return;
  }
  Selectable* control = control_of(*el);
  // An id that still has a slot takes it over, so one pointer never holds two.
  Press* pr = slot(id);
  if (!pr)
    for (auto& s : presses_)
      if (!s.used) {
        pr = &s;
        break;
      }
  if (!pr) return;  // more fingers than slots
  *pr = Press{id, true, p, el, control};
  // A press on an element that is no control (a backdrop, a drag area)
  // deselects, as a press on nothing does.
  selected_ = control;
  PointerEvent e = event_for(*pr, p);
  SceneObject& handler = control ? control->object() : el->object();
  deliver(handler, e, true);
  // Read from the slot again because the hook may have disabled the control, in which case
  // remove() has set it to null.
  if (pr->control) pr->control->pointer_down(e);
  (void)engine;
}

// Drags go to the control that took the press, even when the pointer has left it.
void UISystem::drag(int id, Vec2 p) {
  Press* pr = slot(id);
  if (!pr || !pr->control) return;
  PointerEvent e = event_for(*pr, p);
  pr->control->pointer_drag(e);
}

void UISystem::release(int id, Vec2 p) {
  Press* pr = slot(id);
  if (!pr) return;
  // The slot is freed before any handler runs, so remove() no longer clears this copy. That is why
  // the control is looked up in elements_ before each use below.
  Press done = *pr;
  pr->used = false;
  PointerEvent e = event_for(done, p);
  if (done.control || done.element) {
    SceneObject& handler = done.control ? done.control->object() : done.element->object();
    deliver(handler, e, false);
  }
  if (done.control) {
    // The release hook may hide the control; only click what is still there.
    Selectable* c = done.control;
    if (elements_.contains(c)) c->pointer_up(e);
    if (elements_.contains(c)) {
      // Hit again, as pointer_up may have changed what is on the screen. The climb through the
      // parents lets a release over a button's label count as the button.
      UIElement* over = hit(p);
      bool inside = false;
      for (SceneObject* o = over ? &over->object() : nullptr; o; o = o->parent())
        if (o == &c->object()) {
          inside = true;
          break;
        }
      if (inside && c->can_interact()) {
        c->click(e);
        // From now on the next press goes to this list first.
        if (auto* d = dynamic_cast<Dropdown*>(c); d && d->expanded()) open_dropdown_ = d;
      }
    }
  }
}

void UISystem::pointer_phase(Engine& engine) {
  // With no elements left, a mouse press still under way is followed to its release, so that its
  // slot is freed.
  if (elements_.size() == 0 && !slot(k_mouse)) return;
  Input& in = engine.input();
  Vec2 p = in.pointer_position();
  hovered_ = hit(p);
  // In this order a press and release reported in the same phase still make a full click.
  if (in.pointer_pressed()) press(engine, k_mouse, p);
  if (in.pointer_held()) drag(k_mouse, p);
  if (in.pointer_released()) release(k_mouse, p);
  for (const Touch& t : in.touches()) {
    switch (t.phase) {
      case Touch::Phase::Began: press(engine, t.id, t.position); break;
      case Touch::Phase::Moved:
      case Touch::Phase::Stationary: drag(t.id, t.position); break;
      case Touch::Phase::Ended: release(t.id, t.position); break;
    }
  }
}

// A pointer held across the change of scene loses its slot, so its later drags and release do
// nothing.
void UISystem::scene_unloading(Engine&) {
  for (auto& p : presses_) p = Press{};
  hovered_ = nullptr;
  selected_ = nullptr;
  open_dropdown_ = nullptr;
}

}  // namespace engine
