/*
 * Keeps a chosen index in step with a list of options. Until on_create the index is stored as
 * given, so a value set before its options is not cut to 0; after that, set_value fits it and
 * notifies only on a real change.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Dropdown::describe(Describe<Dropdown>& d) {
  d.scene_key("dropdown")
      .field_fn<std::vector<std::string>>("options", [](Dropdown& dd, const std::vector<std::string>& o) { dd.set_options(o); },
                                          [](const Dropdown& dd) { return dd.options_; })
      .field_fn<int>("value", [](Dropdown& dd, const int& v) { dd.set_value(v); },
                     [](const Dropdown& dd) { return dd.value_; })
      .NS_FIELD(on_change)
      .NS_FIELD(interactable)
      .NS_FIELD(raycast_target);
}

int Dropdown::fit(int v) const {
  int last = int(options_.size()) - 1;
  // Without options the index rests at 0, which is why caption tests for an empty list before
  // indexing.
  if (last < 0) return 0;
  return v < 0 ? 0 : (v > last ? last : v);
}

void Dropdown::set_options(std::vector<std::string> options) {
  options_ = std::move(options);
  // Five options cut to two with index 4 selects 1 and notifies; index 1 stays silent even if its
  // text changed.
  if (created_) set_value(value_);
}

void Dropdown::set_value(int v) {
  if (!created_) {
    value_ = v;
    return;
  }
  int nv = fit(v);
  if (nv == value_) return;
  value_ = nv;
  Value arg(value_);
  // The count is taken first, so a listener added during the loop waits for the next change.
  for (std::size_t i = 0, n = listeners_.size(); i < n; ++i) listeners_[i](value_);
  fire_bindings(on_change, engine(), &arg);
}

const std::string& Dropdown::caption() const {
  static const std::string empty;
  return options_.empty() ? empty : options_[std::size_t(value_)];
}

UIRect Dropdown::option_rect(int i) const {
  UIRect r = screen_rect();
  // With y 100 and h 20, option 0 gets y 80 and option 1 gets 60.
  return {r.x, r.y - r.h * float(i + 1), r.w, r.h};
}

int Dropdown::option_at(Vec2 p) const {
  if (!expanded_) return -1;
  for (int i = 0; i < int(options_.size()); ++i)
    if (option_rect(i).contains(p)) return i;
  return -1;
}

void Dropdown::on_create() {
  created_ = true;
  // Assigned directly, so fitting the starting value notifies nobody.
  value_ = fit(value_);
  resolve_bindings(on_change, object(), "on_change", true);
}

void Dropdown::on_disable() {
  expanded_ = false;
  UIElement::on_disable();
}

}  // namespace engine
