/*
 * Keeps the last known axes and buttons of each game controller and answers polls from that state.
 * Events enter through handle(), which opens or closes pads and stores raw values; move(), look()
 * and held() then read the pads together, so one can steer while another presses. A pad's record
 * is found or made by its SDL instance id. Raw stick values are shaped only when they are read.
 */
#include "app/desktop/GamepadMapper.h"

#include <algorithm>
#include <cmath>

namespace app::desktop {

using engine::Key;
using engine::Vec2;

std::optional<Key> GamepadMapper::key_of(SDL_GameControllerButton b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return Key::Space;  // jump
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return Key::LeftControl;  // crouch
    case SDL_CONTROLLER_BUTTON_X: return Key::Mouse0;                // use
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::LeftShift;  // run
    case SDL_CONTROLLER_BUTTON_START:                                // pause
    case SDL_CONTROLLER_BUTTON_BACK: return Key::Escape;             // the phone's back button
    default: return std::nullopt;
  }
}

std::optional<Key> GamepadMapper::key_of(SDL_GameControllerAxis trigger) {
  if (trigger == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return Key::Mouse0;
  if (trigger == SDL_CONTROLLER_AXIS_TRIGGERLEFT) return Key::LeftShift;
  return std::nullopt;
}

Vec2 GamepadMapper::stick(int raw_x, int raw_y) {
  // SDL's axes run -32768..32767 with y pointing down.
  Vec2 v{std::clamp(float(raw_x) / 32767.f, -1.f, 1.f), std::clamp(-float(raw_y) / 32767.f, -1.f, 1.f)};
  // The length is taken over both axes, so the dead zone is a circle and the direction survives.
  // Raw (20000, 0) has length 0.61, and (0.61 - 0.24) / 0.76 gives about 0.49.
  float len = v.length();
  if (len <= k_dead_zone) return {};
  // Radial dead zone, rescaled so the move starts at 0 at its edge.
  float out = std::min(1.f, (len - k_dead_zone) / (1.f - k_dead_zone));
  return v * (out / len);
}

// Appends an empty record for an unknown id. The reference holds only until pads_ next grows or
// shrinks.
GamepadMapper::Pad& GamepadMapper::pad(SDL_JoystickID id) {
  for (Pad& p : pads_)
    if (p.id == id) return p;
  pads_.push_back(Pad{});
  pads_.back().id = id;
  return pads_.back();
}

bool GamepadMapper::handle(const SDL_Event& ev, std::string* connected) {
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // `which` is the device index here; the pad's later events carry its
      // instance id.
      SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which);
      if (!c) return true;
      SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
      Pad& p = pad(id);
      // SDL counts the opens of one device, so closing here drops just the extra reference and the
      // stored handle stays open.
      if (p.handle) {
        SDL_GameControllerClose(c);  // already open (SDL reports present pads once more at start)
        return true;
      }
      p.handle = c;
      if (connected) {
        const char* name = SDL_GameControllerName(c);
        *connected = name ? name : "a game controller";
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      // On removal `which` is the instance id, not the device index it is on adding.
      auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == ev.cdevice.which; });
      if (it != pads_.end()) {
        if (it->handle) SDL_GameControllerClose(it->handle);
        pads_.erase(it);
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION:
      // The number indexes a fixed array, so one past its end is swallowed without being stored.
      if (ev.caxis.axis >= SDL_CONTROLLER_AXIS_MAX) return true;
      pad(ev.caxis.which).axes[ev.caxis.axis] = ev.caxis.value;
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (ev.cbutton.button >= SDL_CONTROLLER_BUTTON_MAX) return true;
      pad(ev.cbutton.which).buttons[ev.cbutton.button] = ev.type == SDL_CONTROLLERBUTTONDOWN;
      return true;
    case SDL_CONTROLLERDEVICEREMAPPED: return true;
    default: return false;
  }
}

Vec2 GamepadMapper::sum(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const {
  Vec2 v{};
  for (const Pad& p : pads_) v = v + stick(p.axes[x], p.axes[y]);
  // Only a sum beyond the unit circle is shortened: two sticks pushed fully right give (2, 0), cut
  // to (1, 0).
  float len = v.length();
  return len > 1 ? v * (1.f / len) : v;
}

Vec2 GamepadMapper::move() const { return sum(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY); }

Vec2 GamepadMapper::look() const {
  Vec2 v = sum(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
  // Scaling by its own length keeps the direction: a look of length 0.5 becomes 0.25, and 1 stays
  // 1.
  return v * v.length();
}

bool GamepadMapper::held(Key k) const {
  for (const Pad& p : pads_) {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
      if (p.buttons[b] && key_of(SDL_GameControllerButton(b)) == k) return true;
    // Triggers report as axes, so they need a threshold: raw 16384 is just past half and counts,
    // 16383 does not.
    for (SDL_GameControllerAxis t : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
      if (float(p.axes[t]) / 32767.f > k_trigger_press && key_of(t) == k) return true;
  }
  return false;
}

void GamepadMapper::release_all() {
  for (Pad& p : pads_) {
    p.axes.fill(0);
    p.buttons.fill(false);
  }
}

void GamepadMapper::close_all() {
  for (Pad& p : pads_)
    if (p.handle) SDL_GameControllerClose(p.handle);
  pads_.clear();
}

}  // namespace app::desktop
