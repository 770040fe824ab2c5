#pragma once
// A dropdown ("dropdown"): a list of options and the index of the chosen
// one. Setting the value keeps it within the options; a change runs the
// listeners and then the scene's on_change bindings with the new index. A
// click opens the list; a press on an option (just below the dropdown, one
// row per option) chooses it and closes the list.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBinding.h"

namespace engine {

class Dropdown : public Selectable {
 public:
  std::vector<UIBinding> on_change;

  const std::vector<std::string>& options() const { return options_; }
  void set_options(std::vector<std::string> options);
  int value() const { return value_; }
  void set_value(int v);
  void set_value_without_notify(int v) { value_ = fit(v); }
  // The chosen option's text ("" without options).
  const std::string& caption() const;

  bool expanded() const { return expanded_; }
  void set_expanded(bool on) { expanded_ = on && can_interact() && !options_.empty(); }
  // Where option i is drawn while the list is open.
  UIRect option_rect(int i) const;
  // The option under a screen point while open, or -1.
  int option_at(Vec2 p) const;

  void add_listener(std::function<void(int)> fn) { listeners_.push_back(std::move(fn)); }
  void remove_all_listeners() { listeners_.clear(); }

  void click(const PointerEvent&) override { set_expanded(!expanded_); }
  void on_create() override;
  void on_disable() override;

  static void describe(Describe<Dropdown>& d);

 private:
  int fit(int v) const;

  std::vector<std::function<void(int)>> listeners_;
  std::vector<std::string> options_;
  int value_ = 0;
  bool expanded_ = false;
  bool created_ = false;
};

}  // namespace engine
