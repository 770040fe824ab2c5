#include "engine/physics/PhysicsScriptCommands.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/input/Key.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/script/ValueArgs.h"
#include "engine/script/ScriptContext.h"

namespace engine {

namespace {

using namespace value_args;

// The first collider on the object, else on its descendants; triggers only when asked.
Collider* collider_on(const SceneObject& o, bool trigger_only) {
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
  return *p->root();
}

PhysicsWorld& world(ScriptContext& ctx, const YAML::Node& at) {
  auto* w = ctx.engine().system<PhysicsWorld>();
  if (!w) ctx.error(at, "the physics module is not installed in this run");
  return *w;
}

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
    if (Collider* own = collider_on(obj, false)) offset = own->world_center() - obj.position();
    obj.set_position(volume->world_center() - offset);
  }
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
  if (screen.z <= 0) ctx.error(args["object"], "tap: " + obj.path() + " is behind the view camera");
  if (ctx.played) {
    // A player taps only what he sees on his screen.
    const Device& d = ctx.engine().device();
    if (screen.x < 0 || screen.y < 0 || screen.x >= float(d.screen_width) || screen.y >= float(d.screen_height))
      ctx.error(args["object"], "tap: " + obj.path() + " is off the screen (turn to it first)");
    if (auto why = ctx.screen_covered()) ctx.error(args["object"], "tap: " + obj.path() + ": " + *why);
  }
  Input& in = ctx.engine().input();
  in.set_pointer_position({screen.x, screen.y});
  in.press(Key::Mouse0);
  ctx.advance(1);
  in.release(Key::Mouse0);
  ctx.advance(1);
}

std::optional<std::string> expect_transform(ScriptContext& ctx, const YAML::Node& args) {
  if (!args.IsMap() || !args["object"]) ctx.error(args, "transform: expected {object: ..., position: [x, y, z]}");
  SceneObject& o = ctx.object(args["object"]);
  float tol = args["tolerance"] ? number(ctx, args["tolerance"], "transform.tolerance") : 0.001f;
  std::string out;
  auto check_vec = [&](const char* key, Vec3 have) {
    if (!args[key]) return;
    Vec3 want = vec3(ctx, args[key], key);
    if (std::fabs(have.x - want.x) > tol || std::fabs(have.y - want.y) > tol || std::fabs(have.z - want.z) > tol)
      out += o.path() + " " + key + " is " + text(have) + ", expected " + text(want) + "; ";
  };
  auto check_angles = [&](const char* key, Vec3 have) {
    if (!args[key]) return;
    Vec3 want = vec3(ctx, args[key], key);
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
  out.resize(out.size() - 2);
  return out;
}

}  // namespace

void add_physics_steps(ScriptCommands& commands) {
  commands.add_step("teleport", teleport);
  commands.add_step("tap", tap, Played::yes);
  commands.add_expectation("transform", expect_transform);
}

}  // namespace engine
