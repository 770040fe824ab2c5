#pragma once
// An on-screen button ("screen_button") that holds a key of the touch-input
// layer while it is pressed: the press presses the key, the release (or
// hiding the button) releases it. Several can be held at once by touches.
#include "engine/core/Registry.h"
#include "engine/input/Key.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ScreenButton : public Selectable {
 public:
  Key key = Key::Space;

  bool held() const { return held_; }

  void pointer_down(const PointerEvent& e) override;
  void pointer_up(const PointerEvent& e) override;
  void on_disable() override;
  // The back button (Escape): it pauses a level or leaves a screen.
  bool leads_out(std::string_view) const override { return key == Key::Escape; }

  static void describe(Describe<ScreenButton>& d);

 private:
  bool held_ = false;
};

}  // namespace engine
