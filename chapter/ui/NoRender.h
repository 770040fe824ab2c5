#pragma once
// A marker that hides its own mesh on its first frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class NoRender : public engine::Behaviour {
 public:
  void on_first_frame() override;
  static void describe(engine::Describe<NoRender>&) {}
};
