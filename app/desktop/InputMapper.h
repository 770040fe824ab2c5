#pragma once
// Keyboard and mouse onto the touch-input layer (docs/controls.md):
// W A S D and the arrows drive the "Horizontal" and "Vertical" axes, mouse
// motion drives "Mouse X" and "Mouse Y" while the cursor is captured, the
// left button is the primary pointer (through the screen centre while
// captured, through the cursor while free), Shift, Space, Ctrl, Esc and the
// letters and digits are their own keys. Tab frees (or captures) the cursor.
// Game controllers join in through GamepadMapper: the left stick adds to
// "Horizontal" and "Vertical", the right stick turns "Mouse X" and "Mouse Y"
// as a mouse moved at k_stick_look_pixels a second would, and the buttons
// hold their keys. A key held by the keyboard and a pad at once is let go
// when the last of them lets go.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/desktop/GamepadMapper.h"
#include "app/desktop/ScreenLayout.h"
#include "engine/input/Key.h"

namespace engine {
class Input;
}

namespace app::desktop {

class InputMapper {
 public:
  // Mouse-look sensitivity: axis units per pixel of motion. The story
  // game's look turns 0.1 x 200 x 1/60 = 1/3 degree per axis unit in a 60 Hz
  // frame at 100 % look speed, so 0.27 a pixel is a full turn in 4,000
  // pixels of mouse travel, the feel of desktop first-person games (the
  // settings' 0 to 200 % then spans slow to fast).
  static constexpr float k_mouse_scale = 0.27f;
  // The right stick at full tilt looks as fast as the mouse moved this many
  // pixels a second, so the game's look sensitivity applies to both alike.
  static constexpr float k_stick_look_pixels = 900.f;

  // Feeds one SDL event into the input layer. Returns true when it was used.
  // `connected` (when given) receives the name of a game controller that was
  // just plugged in.
  bool handle(const SDL_Event& ev, engine::Input& input, std::string* connected = nullptr);
  // Once a frame, before the input is sampled: the right stick's look for the
  // time since the last call (`now` in seconds; a stall counts as 0.1 s).
  void tick(double now, engine::Input& input);
  // Writes the pointer position for the next frame: the centre of the
  // game's screen while captured or after a pad's use button, otherwise the
  // cursor (pixels of the game's screen, which `layout` places in the
  // window's drawable; bottom-left origin).
  void update_pointer(SDL_Window* window, engine::Input& input, const ScreenLayout& layout);
  // Whether the pointer goes through the screen centre.
  bool pointer_at_centre() const { return captured_ || pad_pointer_; }

  bool captured() const { return captured_; }
  void set_captured(SDL_Window* window, bool on);
  // Releases everything (focus lost).
  void release_all(engine::Input& input);
  // Closes the game controllers (before SDL's controller support stops).
  void close_gamepads() { pad_.close_all(); }
  const GamepadMapper& gamepads() const { return pad_; }

  static std::optional<engine::Key> key_of(SDL_Scancode sc);
  // The desktop key (or button) that gives `k`, as a key cap reads: "Esc",
  // "Space", "Shift", "T", "1", "Click".
  static std::string_view key_cap(engine::Key k);

 private:
  enum Source : std::uint8_t { k_keyboard = 1, k_pad = 2 };
  void update_axes(engine::Input& input);
  // Holds or lets go of `k` for one source; the layer sees the first hold
  // and the last release.
  void hold(engine::Key k, Source s, bool down, engine::Input& input);
  // Brings the layer's keys and axes up to the pads' state.
  void sync_pad(engine::Input& input);

  bool left_ = false, right_ = false, up_ = false, down_ = false;
  bool captured_ = false;
  bool pad_pointer_ = false;
  GamepadMapper pad_;
  std::array<std::uint8_t, engine::k_key_count> holders_{};
  double last_tick_ = -1;
};

}  // namespace app::desktop
