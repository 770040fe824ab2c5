#pragma once
// SDL game controllers (docs/controls.md): the sticks and buttons of every
// connected pad, merged. The left stick is the move, the right stick the
// look, each with a dead zone; the buttons stand for keys of the touch-input
// layer (A jump, B crouch, X use, ...). InputMapper puts what this reads onto
// the layer beside the keyboard and mouse.
//
// Pads come and go while the game runs: SDL_CONTROLLERDEVICEADDED opens one,
// SDL_CONTROLLERDEVICEREMOVED closes it and lets go of all it held. Events
// of a pad that was never opened here (synthetic ones) count too.
#include <SDL.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace app::desktop {

class GamepadMapper {
 public:
  // Share of a stick's travel that reads as centred (worn sticks rest off 0).
  static constexpr float k_dead_zone = 0.24f;
  // A trigger past this share of its travel is pressed.
  static constexpr float k_trigger_press = 0.5f;

  GamepadMapper() = default;
  ~GamepadMapper() { close_all(); }
  GamepadMapper(const GamepadMapper&) = delete;
  GamepadMapper& operator=(const GamepadMapper&) = delete;

  // The key a button stands for, if any.
  static std::optional<engine::Key> key_of(SDL_GameControllerButton b);
  // The key a trigger stands for while pressed, if any.
  static std::optional<engine::Key> key_of(SDL_GameControllerAxis trigger);
  // A stick's raw position (SDL's -32768..32767, y down) as a move: y up,
  // 0 inside the dead zone, growing from there to 1 at the rim.
  static engine::Vec2 stick(int raw_x, int raw_y);

  // Feeds one SDL event; true when it was a controller's. `connected` (when
  // given) receives the name of a pad that was just opened.
  bool handle(const SDL_Event& ev, std::string* connected = nullptr);

  // The left stick of the pads, summed within the unit circle.
  engine::Vec2 move() const;
  // The right stick, the same way, squared in length for fine aim.
  engine::Vec2 look() const;
  // Whether any pad holds a button (or trigger) standing for `k`.
  bool held(engine::Key k) const;
  std::size_t pads() const { return pads_.size(); }

  // Forgets what every pad holds (the window lost focus: SDL sends no
  // controller events then, so the last state would stick).
  void release_all();
  void close_all();

 private:
  struct Pad {
    SDL_JoystickID id = -1;
    SDL_GameController* handle = nullptr;
    std::array<int, SDL_CONTROLLER_AXIS_MAX> axes{};
    std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons{};
  };
  Pad& pad(SDL_JoystickID id);
  engine::Vec2 sum(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const;

  std::vector<Pad> pads_;
};

}  // namespace app::desktop
