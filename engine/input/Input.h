#pragma once
// The touch-input layer: named axes, keys, the primary pointer and touches.
// Sources (the desktop, session scripts, on-screen controls, the monkey
// tester) write into it; the engine samples it at the start of each frame,
// and behaviours read the sampled state for the rest of the frame.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

// The named axes of the touch-input layer: the ones the desktop (keys,
// mouse, game controllers), the on-screen joystick, scripts and the monkey
// write and the behaviours read. This is the one list of them: recordings
// follow these, and a script that names another axis is wrong. `limit` is
// the largest size a value may have: a stick or the keys give -1..1; the
// mouse axes carry a frame's motion, scaled, which no hand takes past it.
struct AxisSpec {
  std::string_view name;
  float limit;
};
inline constexpr float k_max_mouse_axis = 10000;
inline constexpr std::array<AxisSpec, 5> k_axes = {{{"Horizontal", 1},
                                                    {"Vertical", 1},
                                                    {"Mouse X", k_max_mouse_axis},
                                                    {"Mouse Y", k_max_mouse_axis},
                                                    {"Mouse ScrollWheel", k_max_mouse_axis}}};
// The axis of that name, or null.
const AxisSpec* find_axis(std::string_view name);
// "Horizontal, Vertical, ...", for messages.
std::string axis_names();

struct Touch {
  int id = 0;
  Vec2 position{};
  Vec2 delta{};
  enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class Input {
 public:
  Input();

  // --- read by behaviours (the state of this frame) ---
  float axis(std::string_view name) const;
  bool key(Key k) const { return keys_[idx(k)].held; }
  bool key_pressed(Key k) const { return keys_[idx(k)].pressed; }
  bool key_released(Key k) const { return keys_[idx(k)].released; }
  bool any_key() const;
  bool any_key_pressed() const;
  // Any key but `k` (the primary pointer, say, which is also a key) down
  // this frame: held, or pressed and let go within the frame.
  bool any_key_other_than(Key k) const;
  // The primary pointer (mouse button 0 or the first touch).
  bool pointer_pressed() const { return key_pressed(Key::Mouse0); }
  bool pointer_held() const { return key(Key::Mouse0); }
  bool pointer_released() const { return key_released(Key::Mouse0); }
  Vec2 pointer_position() const { return pointer_position_; }
  const std::vector<Touch>& touches() const { return touches_; }

  // --- written by sources (take effect at the next sample) ---
  // Sets the value an axis will read from the next frame on.
  void set_axis(std::string_view name, float value);
  // Adds to an axis for the next frame only (mouse motion, a drag).
  void add_axis_delta(std::string_view name, float delta);
  void press(Key k);
  void release(Key k);
  // Press and release that both show in the next frame.
  void tap(Key k);
  void set_pointer_position(Vec2 p) { next_pointer_position_ = p; }
  void set_touches(std::vector<Touch> t) { next_touches_ = std::move(t); }
  // Releases every key and zeroes every axis (focus lost, scene reset).
  void clear();

  // Called by the engine at the start of a frame.
  void sample();

 private:
  struct KeyState {
    bool held = false, pressed = false, released = false;
    bool want_held = false, queued_press = false, queued_release = false;
  };
  struct AxisState {
    std::string name;
    float value = 0;      // what behaviours read this frame
    float level = 0;      // the held level set by a source
    float delta = 0;      // one-frame addition
  };
  static std::size_t idx(Key k) { return static_cast<std::size_t>(k); }
  AxisState& axis_slot(std::string_view name);

  std::array<KeyState, k_key_count> keys_{};
  std::vector<AxisState> axes_;
  Vec2 pointer_position_{}, next_pointer_position_{};
  std::vector<Touch> touches_, next_touches_;
};

}  // namespace engine
