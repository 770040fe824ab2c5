#pragma once
// A toggle ("toggle"): on or off. Changing it runs the change listeners
// (added in code) and then the scene's on_change bindings with the new
// state; setting it to the state it already has calls no one. A click flips it.
#include <functional>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBinding.h"

namespace engine {

class Toggle : public Selectable {
 public:
  std::vector<UIBinding> on_change;

  bool is_on() const { return on_; }
  void set_is_on(bool on);
  void set_is_on_without_notify(bool on) { on_ = on; }

  void add_listener(std::function<void(bool)> fn) { listeners_.push_back(std::move(fn)); }
  void remove_all_listeners() { listeners_.clear(); }

  void click(const PointerEvent&) override {
    if (can_interact()) set_is_on(!on_);
  }
  void on_create() override;

  static void describe(Describe<Toggle>& d);

 private:
  std::vector<std::function<void(bool)>> listeners_;
  bool on_ = false;
  bool created_ = false;
};

}  // namespace engine
