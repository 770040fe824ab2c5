#pragma once
// A button ("button"): a click runs the listeners added in code, then the
// bindings from the scene (on_click).
#include <functional>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBinding.h"

namespace engine {

class Button : public Selectable {
 public:
  std::vector<UIBinding> on_click;

  void add_listener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void remove_all_listeners() { listeners_.clear(); }
  // Clicks it as a player would; nothing happens unless it can interact.
  bool click();
  std::uint64_t clicks() const { return clicks_; }
  void Click() { click(); }

  void click(const PointerEvent&) override { click(); }
  // A binding that loads a scene other than this one and `home`, or calls
  // an operation registered as leading out.
  bool leads_out(std::string_view home) const override;
  void on_create() override;

  static void describe(Describe<Button>& d);

 private:
  std::vector<std::function<void()>> listeners_;
  std::uint64_t clicks_ = 0;
};

}  // namespace engine
