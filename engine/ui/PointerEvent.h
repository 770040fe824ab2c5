#pragma once
// A screen pointer event on a UI element, handed to on_ui_pointer_down/up.
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

struct PointerEvent {
  int pointer_id = -1;        // -1: the primary pointer (mouse); otherwise a touch id
  Vec2 position{};            // screen pixels, bottom-left origin
  Vec2 press_position{};      // where this press began
  SceneObject* target = nullptr;   // the element under the pointer
  SceneObject* pressed = nullptr;  // the element that took the press
  bool used = false;          // a handler may mark it used
};

}  // namespace engine
