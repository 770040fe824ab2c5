/*
 * Translates SDL keyboard, mouse and gamepad events into the engine's keys, axes and pointer
 * position. Each event goes through handle, which offers it to the pad first and otherwise updates
 * the movement flags and the per-key holder bits; the engine hears of a press or release only when
 * a key's combined state changes. Stick look and the pointer depend on time and on the window
 * rather than on single events, so tick and update_pointer handle them apart. The holder bits and
 * the engine's input must stay in step, which is why release_all resets both.
 */
#include "app/desktop/InputMapper.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace app::desktop {

using engine::Key;

// The ranges work by offset and need the engine's letters, digits 1 to 9 and function keys to be
// numbered in the same order as SDL's: SDL_SCANCODE_C becomes Key::A + 2. Zero has its own case,
// as SDL places it after 9.
std::optional<Key> InputMapper::key_of(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return Key(int(Key::A) + (sc - SDL_SCANCODE_A));
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return Key(int(Key::Alpha1) + (sc - SDL_SCANCODE_1));
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10) return Key(int(Key::F1) + (sc - SDL_SCANCODE_F1));
  switch (sc) {
    case SDL_SCANCODE_0: return Key::Alpha0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Return;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    case SDL_SCANCODE_UP: return Key::UpArrow;
    case SDL_SCANCODE_DOWN: return Key::DownArrow;
    case SDL_SCANCODE_LEFT: return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT: return Key::RightArrow;
    default: return std::nullopt;  // F11 and F12 belong to the window
  }
}

std::string_view InputMapper::key_cap(Key k) {
  switch (k) {
    case Key::Escape: return "Esc";
    case Key::Return: return "Enter";
    case Key::LeftShift: case Key::RightShift: return "Shift";
    case Key::LeftControl: case Key::RightControl: return "Ctrl";
    case Key::LeftAlt: case Key::RightAlt: return "Alt";
    // The arrows are spelled as UTF-8 bytes, so they do not depend on the encoding of the source.
    case Key::UpArrow: return "\xE2\x86\x91";
    case Key::DownArrow: return "\xE2\x86\x93";
    case Key::LeftArrow: return "\xE2\x86\x90";
    case Key::RightArrow: return "\xE2\x86\x92";
    case Key::Mouse0: return "Click";
    case Key::Mouse1: return "Right click";
    case Key::Mouse2: return "Middle click";
    default: break;
  }
  std::string_view name = engine::key_name(k);
  // rfind from position 0 can match only at the start, so this is a prefix test: "Alpha5" is shown
  // as "5".
  if (name.rfind("Alpha", 0) == 0) name.remove_prefix(5);  // the digit keys
  return name;
}

void InputMapper::update_axes(engine::Input& input) {
  // The keys and the left stick together, within -1..1 each way.
  engine::Vec2 stick = pad_.move();
  // Opposite keys cancel to 0. A held right key gives 1, so a stick at 0.4 on top makes 1.4, which
  // is clamped back to 1.
  input.set_axis("Horizontal", std::clamp(float(int(right_) - int(left_)) + stick.x, -1.f, 1.f));
  input.set_axis("Vertical", std::clamp(float(int(up_) - int(down_)) + stick.y, -1.f, 1.f));
}

// Each source owns one bit of the key's byte. The engine gets a press when the first source goes
// down and a release when the last one lets go, so Space held on both keyboard and pad stays down
// until both are up.
void InputMapper::hold(Key k, Source s, bool down, engine::Input& input) {
  std::uint8_t& h = holders_[std::size_t(k)];
  const bool was = h != 0;
  h = down ? std::uint8_t(h | s) : std::uint8_t(h & ~s);
  if (!was && h) input.press(k);
  else if (was && !h) input.release(k);
}

void InputMapper::sync_pad(engine::Input& input) {
  for (Key k : {Key::Space, Key::LeftControl, Key::LeftShift, Key::Escape, Key::Mouse0}) {
    const bool down = pad_.held(k);
    // Compares with the pad's own bit, not with the whole byte, so a key held on the keyboard does
    // not hide a change on the pad.
    if (down == bool(holders_[std::size_t(k)] & k_pad)) continue;
    // The pad's use is a click through the screen centre, as with the
    // captured mouse.
    if (k == Key::Mouse0 && down) pad_pointer_ = true;
    hold(k, k_pad, down, input);
  }
  // Run even when no button changed, since the event may have been a stick movement.
  update_axes(input);
}

void InputMapper::tick(double now, engine::Input& input) {
  // A negative last_tick_ means no tick has come yet, so the first step is 0. The cap of 0.1 keeps
  // a long stall from swinging the view: a gap of 2 counts as 0.1.
  const double dt = last_tick_ < 0 ? 0 : std::clamp(now - last_tick_, 0.0, 0.1);
  // Stored before the early return, so time spent with the stick at rest is not added to the first
  // step once it moves.
  last_tick_ = now;
  const engine::Vec2 look = pad_.look();
  if (look.x == 0 && look.y == 0) return;
  // Turns the stick's deflection into the pixels a mouse would have covered in this step, so both
  // go through the same mouse scale.
  const float pixels = k_stick_look_pixels * float(dt);
  input.add_axis_delta("Mouse X", look.x * pixels * k_mouse_scale);
  input.add_axis_delta("Mouse Y", look.y * pixels * k_mouse_scale);
}

void InputMapper::set_captured(SDL_Window* window, bool on) {
  captured_ = on;
  SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
  // On release the cursor is put in the middle of the window. A null window skips only this, not
  // the change of mode.
  if (!on && window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_WarpMouseInWindow(window, w / 2, h / 2);
  }
}

void InputMapper::release_all(engine::Input& input) {
  left_ = right_ = up_ = down_ = false;
  // Bits left set here would make the next real press look like a key already held, and hold would
  // not report it.
  holders_.fill(0);
  pad_.release_all();
  input.clear();
}

// Returns true when the event has been used up; false leaves it for the caller, as with keys that
// have no mapping and mouse movement while the mouse is not captured.
bool InputMapper::handle(const SDL_Event& ev, engine::Input& input, std::string* connected) {
  if (pad_.handle(ev, connected)) {
    sync_pad(input);
    return true;
  }
  switch (ev.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A repeat changes nothing that is held; one of a press the mapper
      // never saw (an ad took it) must not start a walk either.
      if (ev.key.repeat) return true;
      bool down = ev.type == SDL_KEYDOWN;
      SDL_Scancode sc = ev.key.keysym.scancode;
      bool* dir = nullptr;
      switch (sc) {
        case SDL_SCANCODE_A: case SDL_SCANCODE_LEFT: dir = &left_; break;
        case SDL_SCANCODE_D: case SDL_SCANCODE_RIGHT: dir = &right_; break;
        case SDL_SCANCODE_W: case SDL_SCANCODE_UP: dir = &up_; break;
        case SDL_SCANCODE_S: case SDL_SCANCODE_DOWN: dir = &down_; break;
        default: break;
      }
      if (dir && *dir != down) {
        *dir = down;
        update_axes(input);
      }
      auto k = key_of(sc);
      if (!k) return false;
      hold(*k, k_keyboard, down, input);
      return true;
    }
    case SDL_MOUSEMOTION:
      pad_pointer_ = false;  // the pointer follows the mouse again
      if (!captured_) return false;
      input.add_axis_delta("Mouse X", float(ev.motion.xrel) * k_mouse_scale);
      // SDL counts y downwards, so it is negated to make an upward movement positive.
      input.add_axis_delta("Mouse Y", float(-ev.motion.yrel) * k_mouse_scale);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      Key k = ev.button.button == SDL_BUTTON_LEFT    ? Key::Mouse0
              : ev.button.button == SDL_BUTTON_RIGHT ? Key::Mouse1
              : ev.button.button == SDL_BUTTON_MIDDLE ? Key::Mouse2
                                                      : Key::None;
      if (k == Key::None) return false;
      // Only a press hands the pointer back to the mouse; a release leaves it as it was.
      if (ev.type == SDL_MOUSEBUTTONDOWN) pad_pointer_ = false;
      // Mouse buttons share the keyboard's bit, which keeps a left click apart from the pad's hold
      // on the same Mouse0.
      hold(k, k_keyboard, ev.type == SDL_MOUSEBUTTONDOWN, input);
      return true;
    }
    default: return false;
  }
}

void InputMapper::update_pointer(SDL_Window* window, engine::Input& input, const ScreenLayout& layout) {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  // The middle is also the answer for a window without size, which would otherwise mean dividing
  // by zero below.
  if (pointer_at_centre() || ww <= 0 || wh <= 0) {
    input.set_pointer_position({float(layout.game_width()) * 0.5f, float(layout.game_height()) * 0.5f});
    return;
  }
  int mx = 0, my = 0;
  SDL_GetMouseState(&mx, &my);
  // SDL reports the mouse in window units, which on high-density screens differ from pixels. With
  // a window 600 high, a drawable 1200 high and a bottom margin of 40, a mouse y of 50 becomes
  // 1200 - 100 - 40 = 1060.
  float sx = float(dw) / float(ww), sy = float(dh) / float(wh);
  // From the bottom of the drawable to the bottom of the game's screen.
  input.set_pointer_position({float(mx) * sx, float(dh) - float(my) * sy - float(layout.bottom)});
}

}  // namespace app::desktop
