/*
 * Hooks navigation into the rest of the engine: the agent component goes into the registry, the
 * system into the engine, and the agent expectation and walk step into the script's commands. The
 * bulk of the code is that expectation, which compares a scene object's agent with the values a
 * script lists and returns nothing on a match, or one message naming the differences.
 */
#include "engine/nav/NavModule.h"

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/script/ValueArgs.h"
#include "engine/script/ScriptContext.h"

namespace engine {

namespace {

using namespace value_args;

// Mismatches gather in `out`, so one message reports them together, while malformed arguments go
// to ctx.error. Using `a` after its null check relies on ctx.error not returning.
std::optional<std::string> expect_agent(ScriptContext& ctx, const YAML::Node& args) {
  if (!args.IsMap() || !args["object"]) ctx.error(args, "agent: expected {object: ..., remaining: 0}");
  SceneObject& o = ctx.object(args["object"]);
  NavAgent* a = o.get<NavAgent>();
  if (!a) ctx.error(args["object"], "agent: " + o.path() + " has no nav_agent");
  // Applies to destination, remaining and position, not to the flags. With 0.05, a difference of
  // 0.04 passes and 0.06 fails.
  float tol = args["tolerance"] ? number(ctx, args["tolerance"], "agent.tolerance") : 0.05f;
  std::string out;
  bool any = false;
  if (auto n = args["destination"]) {
    any = true;
    Vec3 want = vec3(ctx, n, "agent.destination"), have = a->destination();
    if (distance(want, have) > tol) out += "destination is " + text(have) + ", expected " + text(want) + "; ";
  }
  if (auto n = args["remaining"]) {
    any = true;
    float want = number(ctx, n, "agent.remaining");
    if (std::fabs(a->remaining_distance() - want) > tol)
      out += "remaining distance is " + std::to_string(a->remaining_distance()) + ", expected " + std::to_string(want) + "; ";
  }
  auto flag = [&](const char* key, bool have) {
    if (auto n = args[key]) {
      any = true;
      bool want = boolean(ctx, n, key);
      if (want != have) out += std::string(key) + " is " + (have ? "true" : "false") + "; ";
    }
  };
  flag("stopped", a->stopped());
  flag("has_path", a->has_path());
  flag("on_mesh", a->on_mesh());
  if (auto n = args["position"]) {
    any = true;
    Vec3 want = vec3(ctx, n, "agent.position"), have = o.position();
    if (distance(want, have) > tol) out += "position is " + text(have) + ", expected " + text(want) + "; ";
  }
  // Without this, a step that names the object but nothing to compare would pass as a match.
  if (!any) ctx.error(args, "agent: expected destination, remaining, stopped, has_path, on_mesh or position");
  if (out.empty()) return std::nullopt;
  // Drops the separator that each mismatch appends, so "stopped is true; " ends as "stopped is
  // true".
  out.resize(out.size() - 2);
  return o.path() + " agent: " + out;
}

}  // namespace

void register_nav_module(Registry& registry) { registry.add<NavAgent>("NavAgent"); }

void install_nav_module(Engine& engine) {
  if (!engine.system<NavigationSystem>()) engine.add_system(std::make_unique<NavigationSystem>(engine));
}

void add_nav_script_commands(ScriptCommands& commands) {
  commands.add_expectation("agent", expect_agent);
  add_walk_to_step(commands);
}

}  // namespace engine
