/*
 * Lets a session script move objects, press on them, turn the view and check transforms.
 * add_physics_steps ties each command name to a function that reads its YAML arguments, finds its
 * objects through the ScriptContext and then acts. teleport writes transforms directly, while tap
 * and look_at go through the engine's input, so the game answers as it would to a hand. The code
 * relies on ctx.error not returning: pointers tested just before it are used right after without
 * another check.
 */
#include "engine/physics/PhysicsScriptCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/input/Key.h"
#include "engine/input/MouseTurn.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/input/Input.h"
#include "engine/script/ScriptArgs.h"
#include "engine/script/ValueArgs.h"
#include "engine/script/ScriptContext.h"

namespace engine {

namespace {

using namespace value_args;

// The first collider on the object, else on its descendants; triggers only when asked.
Collider* collider_on(const SceneObject& o, bool trigger_only) {
  // Depth first: the object's own collider wins, then each child's whole subtree is searched
  // before the next child. Only destroyed colliders are passed over, so a disabled one can still
  // be returned.
  for (auto& c : o.components())
    if (auto* col = dynamic_cast<Collider*>(c.get()); col && !col->destroyed() && (!trigger_only || col->trigger))
      return col;
  for (auto* ch : o.children())
    if (auto* col = collider_on(*ch, trigger_only)) return col;
  return nullptr;
}

// The object a teleport moves when the script names none: the player rig.
SceneObject& player(ScriptContext& ctx, const YAML::Node& at) {
  SceneObject* p = ctx.find_object("#Player");
  if (!p) ctx.error(at, "teleport: no active object is tagged \"Player\" (name one with object:)");
  // The tagged object may sit below the top of its hierarchy; moving the root carries everything
  // under it along.
  return *p->root();
}

PhysicsWorld& world(ScriptContext& ctx, const YAML::Node& at) {
  auto* w = ctx.engine().system<PhysicsWorld>();
  if (!w) ctx.error(at, "the physics module is not installed in this run");
  return *w;
}

// The shorter way round between two angles in degrees, from 0 to 180. 350 and 10 differ by 340,
// which folds to 20; 725 and 0 leave 5 once the full turns are taken off.
float angle_gap(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

void teleport(ScriptContext& ctx, const YAML::Node& args) {
  if (!args.IsMap()) ctx.error(args, "teleport: expected {into: Behaviour} or {object: ..., to: [x, y, z]}");
  SceneObject& obj = args["object"] ? ctx.object(args["object"]) : player(ctx, args);
  if (auto into = args["into"]) {
    std::string cls = into.as<std::string>("");
    SceneObject* target = ctx.find_object("@" + cls);
    if (!target) ctx.error(into, "teleport: no object carries a behaviour " + cls);
    Collider* volume = collider_on(*target, true);
    if (!volume) ctx.error(into, "teleport: " + target->path() + " has no trigger volume");
    // Put the mover's own collider centre on the volume's centre.
    Vec3 offset{};
    // With its collider centred 1 above the origin and the volume's centre at (5, 1, 0), the
    // object goes to (5, 0, 0). Without a collider the offset stays zero and the origin itself
    // lands on the centre.
    if (Collider* own = collider_on(obj, false)) offset = own->world_center() - obj.position();
    obj.set_position(volume->world_center() - offset);
  }
  // Applied after into:, so to: decides the position when both are given.
  if (auto to = args["to"]) obj.set_position(vec3(ctx, to, "teleport.to"));
  if (auto e = args["euler"]) obj.set_euler_angles(vec3(ctx, e, "teleport.euler"));
  if (!args["into"] && !args["to"] && !args["euler"]) ctx.error(args, "teleport: expected into:, to: or euler:");
  ctx.advance(1);
}

void tap(ScriptContext& ctx, const YAML::Node& args) {
  if (!args.IsMap() || !args["object"]) ctx.error(args, "tap: expected {object: ADDRESS}");
  SceneObject& obj = ctx.object(args["object"]);
  Collider* c = collider_on(obj, false);
  if (!c) ctx.error(args["object"], "tap: " + obj.path() + " has no collider to press");
  Camera* cam = world(ctx, args).view_camera();
  if (!cam) ctx.error(args, "tap: no camera gives the view");
  Vec3 screen = cam->world_to_screen_point(c->world_center());
  // Checked before x and y are used, since they give no place to press for a point behind the
  // camera.
  if (screen.z <= 0) ctx.error(args["object"], "tap: " + obj.path() + " is behind the view camera");
  if (ctx.played) {
    // A player taps only what he sees on his screen.
    const Device& d = ctx.engine().device();
    // The far edges are outside: at a width of 1920, x = 1919.5 passes and 1920 does not.
    if (screen.x < 0 || screen.y < 0 || screen.x >= float(d.screen_width) || screen.y >= float(d.screen_height))
      ctx.error(args["object"], "tap: " + obj.path() + " is off the screen (turn to it first)");
    if (auto why = ctx.screen_covered()) ctx.error(args["object"], "tap: " + obj.path() + ": " + *why);
  }
  Input& in = ctx.engine().input();
  // The pointer is placed before the press because the world's pointer_phase casts its ray from
  // there, and the nearest thing hit gets the press, even if it stands in front of the named
  // object. The frame between press and release lets the two be seen separately.
  in.set_pointer_position({screen.x, screen.y});
  in.press(Key::Mouse0);
  ctx.advance(1);
  in.release(Key::Mouse0);
  ctx.advance(1);
}

// look_at: {object: ADDRESS | point: [x, y, z], timeout: SECONDS}: the
// player turns his view onto it with the mouse ("Mouse X" and "Mouse Y"
// deltas, a frame at a time, as a hand would), until the view camera looks
// at it within a degree: an object at the point a tap on it presses (its
// collider's centre), or its position when it has none.
void look_at(ScriptContext& ctx, const YAML::Node& args) {
  if (!args.IsMap() || (!args["object"] && !args["point"]))
    ctx.error(args, "look_at: expected {object: ADDRESS} or {point: [x, y, z]}, with timeout:");
  only_keys(ctx, args, {"object", "point", "timeout"});
  if (args["object"] && args["point"]) ctx.error(args, "look_at: expected object: or point:, not both");
  Vec3 goal;
  std::string target = "the point";
  if (args["object"]) {
    SceneObject& o = ctx.object(args["object"]);
    const Collider* c = collider_on(o, false);
    goal = c ? c->world_center() : o.position();
    target = o.path();
  } else {
    goal = vec3(ctx, args["point"], "look_at.point");
  }
  const double timeout = args["timeout"] ? number_arg(ctx, args["timeout"], "look_at.timeout (seconds)", 0.1, k_max_script_seconds) : 3.0;
  PhysicsWorld& w = world(ctx, args);
  // The view's yaw and pitch now, and those that look at the goal.
  auto angles = [&](float& yaw, float& pitch, float& want_yaw, float& want_pitch) {
    // Looked up at every call, as the view may pass to another camera while frames run.
    Camera* cam = w.view_camera();
    if (!cam) ctx.error(args, "look_at: no camera gives the view");
    const SceneObject& o = cam->object();
    const Vec3 f = o.rotation() * Vec3{0, 0, 1};
    yaw = std::atan2(f.x, f.z) * k_rad_to_deg;
    // Rounding can leave f.y slightly beyond 1, where asin would give NaN; the clamp prevents
    // that.
    pitch = std::asin(std::clamp(f.y, -1.0f, 1.0f)) * k_rad_to_deg;
    const Vec3 d = goal - o.position();
    want_yaw = std::atan2(d.x, d.z) * k_rad_to_deg;
    // Height against horizontal distance: a goal 3 up and 4 away gives about 36.9 degrees.
    want_pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * k_rad_to_deg;
  };
  float yaw, pitch, want_yaw, want_pitch;
  angles(yaw, pitch, want_yaw, want_pitch);
  // Each axis has its own turn state, started from the present angle. Every later delta is worked
  // out from the angle measured that frame, so it follows what the view really did.
  MouseTurn across, up;
  across.reset(yaw);
  up.reset(pitch);
  Input& in = ctx.engine().input();
  const int frames = ctx.frames_for(timeout);
  // One more look than there are frames to run: with 180 frames, input is added for f = 0 to 179,
  // and f = 180 only judges the result of the last one.
  for (int f = 0; f <= frames; ++f) {
    angles(yaw, pitch, want_yaw, want_pitch);
    const float dx = across.delta(yaw, want_yaw), dy = up.delta(pitch, want_pitch);
    // Both axes must ask for no motion in the same frame; one that has arrived waits for the
    // other.
    if (dx == 0 && dy == 0) {
      char line[160];
      std::snprintf(line, sizeof line, "look_at: looking at %s after %d frames", target.c_str(), f);
      ctx.engine().log().info(line);
      return;
    }
    if (f == frames) break;
    if (dx != 0) in.add_axis_delta("Mouse X", dx);
    if (dy != 0) in.add_axis_delta("Mouse Y", dy);
    ctx.advance(1);
  }
  // The angles are those of the last look. Yaw is wrapped because atan2 jumps at 180 degrees; both
  // pitches lie within -90 to 90 and can be subtracted as they are.
  char line[240];
  std::snprintf(line, sizeof line, "look_at: the view does not come onto %s within %g s: it looks %.1f degrees %s and %.1f %s of it",
                target.c_str(), timeout, std::fabs(wrap_degrees(yaw - want_yaw)), wrap_degrees(yaw - want_yaw) > 0 ? "right" : "left",
                std::fabs(pitch - want_pitch), pitch > want_pitch ? "above" : "below");
  ctx.fail(args, line);
}

// Returns nothing when all the given fields match, otherwise one text listing every mismatch
// rather than the first alone.
std::optional<std::string> expect_transform(ScriptContext& ctx, const YAML::Node& args) {
  if (!args.IsMap() || !args["object"]) ctx.error(args, "transform: expected {object: ..., position: [x, y, z]}");
  SceneObject& o = ctx.object(args["object"]);
  float tol = args["tolerance"] ? number(ctx, args["tolerance"], "transform.tolerance") : 0.001f;
  std::string out;
  auto check_vec = [&](const char* key, Vec3 have) {
    if (!args[key]) return;
    Vec3 want = vec3(ctx, args[key], key);
    // The tolerance holds for each component by itself, not for the distance, and a difference
    // equal to it passes.
    if (std::fabs(have.x - want.x) > tol || std::fabs(have.y - want.y) > tol || std::fabs(have.z - want.z) > tol)
      out += o.path() + " " + key + " is " + text(have) + ", expected " + text(want) + "; ";
  };
  auto check_angles = [&](const char* key, Vec3 have) {
    if (!args[key]) return;
    Vec3 want = vec3(ctx, args[key], key);
    // Compared around the circle, so 359.9995 matches 0. Each axis stands alone: the same rotation
    // written with other Euler angles is a mismatch.
    if (angle_gap(have.x, want.x) > tol || angle_gap(have.y, want.y) > tol || angle_gap(have.z, want.z) > tol)
      out += o.path() + " " + key + " is " + text(have) + ", expected " + text(want) + "; ";
  };
  check_vec("position", o.position());
  check_vec("local_position", o.local_position());
  check_angles("euler", o.euler_angles());
  check_angles("local_euler", o.local_euler_angles());
  if (!args["position"] && !args["local_position"] && !args["euler"] && !args["local_euler"])
    ctx.error(args, "transform: expected position, local_position, euler or local_euler");
  if (out.empty()) return std::nullopt;
  // Each mismatch ends in "; ", so the last two characters are cut.
  out.resize(out.size() - 2);
  return out;
}

}  // namespace

void add_physics_steps(ScriptCommands& commands) {
  commands.add_step("teleport", teleport);
  // Played::yes goes to the commands that act through input; teleport, which sets transforms
  // itself, is added without it.
  commands.add_step("tap", tap, Played::yes);
  commands.add_step("look_at", look_at, Played::yes);
  commands.add_expectation("transform", expect_transform);
}

}  // namespace engine
