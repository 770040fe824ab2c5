#pragma once
// An outline highlight ("outline") around its object's renderer. It is on
// while the component is enabled: behaviours switch it with set_enabled, and
// scenes start it off with `enabled: false`.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {

class Outline : public Component {
 public:
  Color color{1, 0.85f, 0.2f, 1};
  float width = 4;

  bool on() const { return active_and_enabled(); }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  static void describe(Describe<Outline>& d);
};

}  // namespace engine
