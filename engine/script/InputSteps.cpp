#include "engine/script/InputSteps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/script/ScriptArgs.h"
#include "engine/script/ScriptContext.h"

namespace engine {

namespace {

std::string str(const YAML::Node& n) { return n && n.IsScalar() ? n.Scalar() : std::string(); }

float coordinate(ScriptContext& ctx, const YAML::Node& n, const std::string& what) {
  return float(number_arg(ctx, n, what, -k_max_screen_coordinate, k_max_screen_coordinate));
}

std::vector<Key> keys_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what) {
  if (!n.IsSequence()) ctx.error(n, "input." + what + ": expected a list of key names, such as [W, Space]");
  std::vector<Key> keys;
  for (auto k : n) {
    auto key = key_from_name(str(k));
    if (!key) ctx.error(k, "input." + what + ": expected a key name (Space, LeftShift, T, Mouse0, ...), found \"" + str(k) + "\"");
    keys.push_back(*key);
  }
  return keys;
}

Touch::Phase phase_arg(ScriptContext& ctx, const YAML::Node& n) {
  const std::string p = str(n);
  if (p == "began") return Touch::Phase::Began;
  if (p == "moved") return Touch::Phase::Moved;
  if (p == "stationary") return Touch::Phase::Stationary;
  if (p == "ended") return Touch::Phase::Ended;
  ctx.error(n, "input.touches: expected a phase (began, moved, stationary, ended), found \"" + p + "\"");
  return Touch::Phase::Began;
}

}  // namespace

void add_input_steps(ScriptCommands& commands) {
  // input: {press: [W], release: [..], tap: [..], tap_press: [..], repress: [..],
  //         axes: {Vertical: 1}, pointer: [x, y], touches: [[id, x, y, dx, dy, phase]], frames: N}
  // One recorded frame: the keys pressed, released, tapped (pressed and let
  // go within the frame), tapped and held again, let go and held again; the
  // axes' new values; the pointer; the touches of the frame. Then N frames
  // run (default 1; 0 leaves the input for the next step's frame).
  commands.add_step("input", [](ScriptContext& ctx, const YAML::Node& a) {
    if (!a.IsMap()) ctx.error(a, "input: expected a map such as {press: [W], axes: {Vertical: 1}}");
    only_keys(ctx, a, {"press", "release", "tap", "tap_press", "repress", "axes", "pointer", "touches", "frames"});
    Input& in = ctx.engine().input();
    auto held = [&](const YAML::Node& n, const std::string& what) {
      std::vector<Key> keys = keys_arg(ctx, n, what);
      for (Key k : keys)
        if (!in.key(k)) ctx.error(n, "input." + what + ": " + std::string(key_name(k)) + " is not held");
      return keys;
    };
    if (a["press"])
      for (Key k : keys_arg(ctx, a["press"], "press")) in.press(k);
    if (a["release"])
      for (Key k : held(a["release"], "release")) in.release(k);
    if (a["tap"])
      for (Key k : keys_arg(ctx, a["tap"], "tap")) in.tap(k);
    if (a["tap_press"])
      for (Key k : keys_arg(ctx, a["tap_press"], "tap_press")) {
        in.tap(k);
        in.press(k);
      }
    if (a["repress"])
      for (Key k : held(a["repress"], "repress")) {
        in.release(k);
        in.press(k);
      }
    if (YAML::Node axes = a["axes"]) {
      if (!axes.IsMap()) ctx.error(axes, "input.axes: expected {Name: value}");
      for (auto it = axes.begin(); it != axes.end(); ++it) {
        const AxisSpec& axis = axis_arg(ctx, it->first);
        in.set_axis(axis.name, axis_value_arg(ctx, axis, it->second, "input.axes." + std::string(axis.name)));
      }
    }
    if (a["pointer"]) in.set_pointer_position(screen_point_arg(ctx, a["pointer"], "input.pointer"));
    if (YAML::Node touches = a["touches"]) {
      if (!touches.IsSequence()) ctx.error(touches, "input.touches: expected a list of [id, x, y, dx, dy, phase]");
      std::vector<Touch> list;
      for (auto t : touches) {
        if (!t.IsSequence() || t.size() != 6) ctx.error(t, "input.touches: expected [id, x, y, dx, dy, phase]");
        Touch touch;
        touch.id = int(number_arg(ctx, t[0], "input.touches id", 0, 1e6));
        touch.position = {coordinate(ctx, t[1], "input.touches x"), coordinate(ctx, t[2], "input.touches y")};
        touch.delta = {coordinate(ctx, t[3], "input.touches dx"), coordinate(ctx, t[4], "input.touches dy")};
        touch.phase = phase_arg(ctx, t[5]);
        list.push_back(touch);
      }
      in.set_touches(std::move(list));
    }
    ctx.advance(a["frames"] ? frames_arg(ctx, a["frames"], "input.frames") : 1);
  }, Played::yes);

  // drag: {from: [x, y], to: [x, y], for: S | frames: N}: the pointer pressed
  // at `from`, moved evenly to `to` over the frames, and let go there.
  commands.add_step("drag", [](ScriptContext& ctx, const YAML::Node& a) {
    if (!a.IsMap() || !a["from"] || !a["to"]) ctx.error(a, "drag: expected {from: [x, y], to: [x, y], for: seconds}");
    only_keys(ctx, a, {"from", "to", "for", "frames"});
    const Vec2 from = screen_point_arg(ctx, a["from"], "drag.from"), to = screen_point_arg(ctx, a["to"], "drag.to");
    int frames = 10;
    if (a["frames"]) frames = frames_arg(ctx, a["frames"], "drag.frames");
    else if (a["for"]) frames = seconds_as_frames(ctx, a["for"], "drag.for");
    frames = std::max(1, frames);
    Input& in = ctx.engine().input();
    in.set_pointer_position(from);
    in.press(Key::Mouse0);
    ctx.advance(1);
    for (int f = 1; f <= frames; ++f) {
      const float t = float(f) / float(frames);
      in.set_pointer_position({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      ctx.advance(1);
    }
    in.release(Key::Mouse0);
    ctx.advance(1);
  }, Played::yes);

  // screen: [width, height]: the device's screen from the next frame on.
  commands.add_step("screen", [](ScriptContext& ctx, const YAML::Node& a) {
    Device& d = ctx.engine().device();
    screen_size_arg(ctx, a, "screen", d.screen_width, d.screen_height);
  });
}

}  // namespace engine
