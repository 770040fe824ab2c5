// walk_to: {object: PATH | point: [x, y, z], within: METRES, timeout: SECONDS, run: true}
// The player walks there by input alone (see RouteWalker): a route is
// planned over the player's own mesh, and he is steered along it with the
// axes, the run key and the mouse, frame by frame. The step fails (exit 1)
// when the plan finds no way, or when he makes no progress for 2 s, naming
// where he stands, the target, and what is in his way. A walk that takes him
// into another scene (an exit on the way) ends there.
#include <cstdio>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/nav/PlayerNav.h"
#include "engine/nav/RouteWalker.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/script/ScriptArgs.h"
#include "engine/script/ScriptContext.h"
#include "engine/script/ValueArgs.h"

namespace engine {

namespace {

using namespace value_args;

std::string at_text(Vec3 p) {
  char b[96];
  std::snprintf(b, sizeof b, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return b;
}

// Where an object is for a walk: the centre of its trigger volume if it
// has one (walking to it means walking into it), else its position.
Vec3 goal_of(const SceneObject& o) {
  for (auto& c : o.components())
    if (auto* col = dynamic_cast<Collider*>(c.get()); col && !col->destroyed() && col->trigger) return col->world_center();
  return o.position();
}

void walk_to(ScriptContext& ctx, const YAML::Node& a) {
  if (!a.IsMap() || (!a["object"] && !a["point"]))
    ctx.error(a, "walk_to: expected {object: PATH} or {point: [x, y, z]}, with within:, timeout:, run:");
  only_keys(ctx, a, {"object", "point", "within", "timeout", "run"});
  if (a["object"] && a["point"]) ctx.error(a, "walk_to: expected object: or point:, not both");
  Engine& engine = ctx.engine();
  CharacterMover* mover = nullptr;
  SceneObject* player = find_player(engine, &mover);
  if (!player) ctx.error(a, "walk_to: no active object tagged \"Player\" has a character mover in scene \"" + engine.scene_name() + "\"");
  auto* nav = engine.system<NavigationSystem>();
  if (!nav) ctx.error(a, "walk_to: the navigation module is not installed in this run");

  std::string target;
  Vec3 goal;
  float within = 0.3f;
  if (a["object"]) {
    SceneObject& o = ctx.object(a["object"]);
    target = o.path();
    goal = goal_of(o);
    within = 1.0f;
  } else {
    goal = vec3(ctx, a["point"], "walk_to.point");
    target = "the point";
  }
  if (a["within"]) within = float(number_arg(ctx, a["within"], "walk_to.within (metres)", 0.05, 100));
  const double timeout = a["timeout"] ? number_arg(ctx, a["timeout"], "walk_to.timeout (seconds)", 0.1, k_max_script_seconds) : 60.0;
  const bool run = a["run"] ? boolean(ctx, a["run"], "walk_to.run") : false;
  target += " " + at_text(goal);

  std::string why;
  NavMesh* mesh = nav->player_mesh(player_nav_settings(*mover), &why);
  if (!mesh) ctx.fail(a, "walk_to: no walkable way to " + target + ": the scene has no ground for the player's capsule (" + why + ")");
  auto walker = std::make_unique<RouteWalker>(engine, *player, *mover, *mesh);
  RouteWalker::Goal g;
  g.point = goal;
  g.within = within;
  g.run = run;
  const Vec3 from = walker->feet();
  auto no_way = [&] {
    std::string m = "walk_to: no walkable way from " + at_text(from) + " to " + target;
    if (walker->route().count == 0) {
      ctx.fail(a, m + "; the player stands on no ground his capsule can walk");
    }
    // As a player would, he walks as near as the ground takes him, and
    // what stands between him and the target there is what closes the way.
    const Vec3 nearest = walker->route().end;
    RouteWalker::Goal closest;
    closest.point = nearest;
    closest.within = 0.3f;
    if (walker->start(closest) == RouteWalker::Status::Walking)
      for (int f = 0; f < ctx.frames_for(timeout) && walker->steer() == RouteWalker::Status::Walking; ++f) ctx.advance(1);
    walker->release();
    m += "; his ground comes no nearer than " + at_text(nearest);
    if (std::string b = walker->blocker(goal, mover->radius + 1.5f); !b.empty()) m += "; the way is blocked by " + b;
    ctx.fail(a, m);
  };
  if (walker->start(g) == RouteWalker::Status::NoWay) no_way();
  // A walk into an exit ends where the game takes him: another scene.
  const std::string scene = engine.scene_name();
  auto left_the_scene = [&](int f) {
    if (engine.scene_name() == scene) return false;
    engine.log().info("walk_to: the walk to " + target + " ended in scene \"" + engine.scene_name() + "\" after " +
                      std::to_string(f) + " frames");
    return true;
  };
  const int frames = ctx.frames_for(timeout);
  for (int f = 0; f < frames; ++f) {
    if (left_the_scene(f)) return;
    switch (walker->steer()) {
      case RouteWalker::Status::Arrived: {
        ctx.advance(1);
        const Vec3 p = walker->feet();
        char line[160];
        std::snprintf(line, sizeof line, "walk_to: arrived at (%.3f, %.3f, %.3f) after %d frames", p.x, p.y, p.z, f + 1);
        engine.log().info(line);
        return;
      }
      case RouteWalker::Status::NoWay:
        no_way();
        break;
      case RouteWalker::Status::Stuck: {
        const std::string b = walker->blocker(walker->next_corner(), 0.6f);
        ctx.fail(a, "walk_to: the player made no progress for 2 s at " + at_text(walker->feet()) + " on his way to " +
                        target + ": " + (b.empty() ? "nothing stands in his way, but his input moves him no further" : "blocked by " + b));
      }
      case RouteWalker::Status::Walking:
        break;
    }
    ctx.advance(1);
  }
  walker->release();
  ctx.fail(a, "walk_to: not at " + target + " after " + std::to_string(int(timeout)) + " s; the player stands at " +
                  at_text(walker->feet()));
}

}  // namespace

void add_walk_to_step(ScriptCommands& commands) { commands.add_step("walk_to", walk_to, Played::yes); }

}  // namespace engine
