/*
 * Handles key, axis, pointer and touch input in two stages: press, release, tap and the axis
 * setters only record requests, and sample() turns them into the state that the queries read.
 * Readers between two sample() calls therefore see the same input.
 */
#include "engine/input/Input.h"

namespace engine {

const AxisSpec* find_axis(std::string_view name) {
  for (const AxisSpec& a : k_axes)
    if (a.name == name) return &a;
  return nullptr;
}

std::string axis_names() {
  std::string out;
  for (const AxisSpec& a : k_axes) out += (out.empty() ? "" : ", ") + std::string(a.name);
  return out;
}

Input::Input() {
  // The known axes; a source may still add others (a joystick the scene
  // wires to an axis of its own).
  axes_.reserve(16);
  for (const AxisSpec& a : k_axes) axes_.push_back(AxisState{std::string(a.name)});
}

float Input::axis(std::string_view name) const {
  for (auto& a : axes_)
    if (a.name == name) return a.value;
  return 0;
}

bool Input::any_key() const {
  for (auto& k : keys_)
    if (k.held) return true;
  return false;
}

bool Input::any_key_other_than(Key k) const {
  // A tap sets pressed without held, so both flags are checked.
  for (std::size_t i = 0; i < keys_.size(); ++i)
    if ((keys_[i].held || keys_[i].pressed) && i != idx(k)) return true;
  return false;
}

bool Input::any_key_pressed() const {
  for (auto& k : keys_)
    if (k.pressed) return true;
  return false;
}

Input::AxisState& Input::axis_slot(std::string_view name) {
  for (auto& a : axes_)
    if (a.name == name) return a;
  axes_.push_back(AxisState{std::string(name)});
  return axes_.back();
}

void Input::set_axis(std::string_view name, float value) { axis_slot(name).level = value; }
void Input::add_axis_delta(std::string_view name, float delta) { axis_slot(name).delta += delta; }

void Input::press(Key k) {
  auto& s = keys_[idx(k)];
  s.want_held = true;
  s.queued_press = true;
}

void Input::release(Key k) {
  auto& s = keys_[idx(k)];
  s.want_held = false;
  s.queued_release = true;
}

void Input::tap(Key k) {
  auto& s = keys_[idx(k)];
  s.queued_press = true;
  s.queued_release = true;
  s.want_held = false;
}

void Input::clear() {
  for (auto& s : keys_) {
    // A queued press is kept, so a key that was up and has just been pressed still reports pressed
    // and released at the next sample.
    if (s.held || s.want_held) s.queued_release = true;
    s.want_held = false;
  }
  for (auto& a : axes_) a.level = a.delta = 0;
}

void Input::sample() {
  for (auto& s : keys_) {
    bool was = s.held;
    // Tapping an idle key gives pressed and released together with held false; a key already down
    // is not pressed again.
    s.pressed = (s.queued_press && !was) || (s.want_held && !was);
    s.released = s.queued_release && (was || s.queued_press);
    s.held = s.want_held;
    s.queued_press = s.queued_release = false;
  }
  for (auto& a : axes_) {
    // A level of 0.5 with two deltas of 0.25 reads 1.0, then 0.5 at the next sample, because only
    // the delta is spent.
    a.value = a.level + a.delta;
    a.delta = 0;
  }
  pointer_position_ = next_pointer_position_;
  touches_.swap(next_touches_);
  next_touches_.clear();
}

}  // namespace engine
