#pragma once
// Keyboard and mouse onto the touch-input layer (docs/controls.md):
// W A S D and the arrows drive the "Horizontal" and "Vertical" axes, mouse
// motion drives "Mouse X" and "Mouse Y" while the cursor is captured, the
// left button is the primary pointer (through the screen centre while
// captured, through the cursor while free), Shift, Space, Ctrl, Esc and the
// letters and digits are their own keys. Tab frees (or captures) the cursor.
#include <SDL.h>

#include <optional>

#include "engine/input/Key.h"

namespace engine {
class Input;
}

namespace app::desktop {

class InputMapper {
 public:
  // Mouse-look sensitivity: axis units per pixel of motion.
  static constexpr float k_mouse_scale = 0.05f;

  // Feeds one SDL event into the input layer. Returns true when it was used.
  bool handle(const SDL_Event& ev, engine::Input& input);
  // Writes the pointer position for the next frame: the screen centre while
  // captured, otherwise the cursor (drawable pixels, bottom-left origin).
  void update_pointer(SDL_Window* window, engine::Input& input);

  bool captured() const { return captured_; }
  void set_captured(SDL_Window* window, bool on);
  // Releases everything (focus lost).
  void release_all(engine::Input& input);

  static std::optional<engine::Key> key_of(SDL_Scancode sc);

 private:
  void update_axes(engine::Input& input);
  bool left_ = false, right_ = false, up_ = false, down_ = false;
  bool captured_ = false;
};

}  // namespace app::desktop
