// `nightshift reach [SCENE]` and `validate --reach`: whether the player can
// walk from his spawn to every place his scene waits for him (see
// engine/nav/Reach.h). Each scene is loaded as a run would load it, on a
// scratch data folder and a device without network, and checked before
// its first frame.
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/Project.h"
#include "engine/core/Engine.h"
#include "engine/nav/Reach.h"

namespace app {

namespace {

std::string at_text(engine::Vec3 p) {
  char b[96];
  std::snprintf(b, sizeof b, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return b;
}

// Loads each scene and checks it; a scene that does not load is reported.
template <class Fn>
bool each_report(Project& project, const std::vector<std::string>& names, Fn&& fn) {
  const std::string scratch = use_scratch_data_folder(project, "reach");
  if (scratch.empty()) return false;
  for (const std::string& name : names) {
    engine::Engine engine(project.registry(), &project.content());
    engine.device().online = false;
    project.setup_engine(engine, nullptr);
    engine.load_scene_now(name);
    if (engine.scene_name() != name) {
      std::fprintf(stderr, "reach: %s: the scene does not load\n", name.c_str());
      continue;
    }
    fn(engine::check_reach(engine));
  }
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  return true;
}

bool counts_against(const engine::ReachTarget& t) { return !t.reachable && t.unreachable_ok.empty(); }

}  // namespace

int command_reach(Project& project, const ReachArgs& args) {
  std::vector<std::string> names;
  if (!scenes_to_visit(project, args.scene, "reach", names)) return 2;
  if (report_content_errors(project)) return 2;
  int failing = 0;
  bool ran = each_report(project, names, [&](const engine::ReachReport& r) {
    if (r.player.empty()) {
      std::printf("reach: %s: no player in this scene\n", r.scene.c_str());
      return;
    }
    std::printf("reach: %s: the player %s stands at %s\n", r.scene.c_str(), r.player.c_str(), at_text(r.spawn).c_str());
    if (!r.error.empty()) {
      std::printf("  nothing can be reached: %s\n", r.error.c_str());
      failing += r.targets.empty() ? 1 : int(r.targets.size());
      return;
    }
    int reached = 0;
    for (const engine::ReachTarget& t : r.targets) {
      const char* verdict = t.reachable ? "reachable  " : t.unreachable_ok.empty() ? "UNREACHABLE" : "unreachable";
      std::printf("  %s %s (%s, line %d)", verdict, t.path.c_str(), t.what.c_str(), t.line);
      if (t.crouched) std::printf(", crouched");
      if (!t.reachable && !t.unreachable_ok.empty()) std::printf(": fine, \"%s\"", t.unreachable_ok.c_str());
      std::printf("\n");
      reached += t.reachable;
      failing += counts_against(t);
    }
    std::printf("reach: %s: %d of %zu reachable\n", r.scene.c_str(), reached, r.targets.size());
  });
  if (!ran) return 2;
  return failing ? 1 : 0;
}

std::vector<std::string> reach_errors(Project& project) {
  std::vector<std::string> errors;
  each_report(project, project.content().scene_names(), [&](const engine::ReachReport& r) {
    if (r.player.empty()) return;
    if (!r.error.empty()) {
      errors.push_back(r.file + ": the player " + r.player + " can reach nothing: " + r.error);
      return;
    }
    for (const engine::ReachTarget& t : r.targets)
      if (counts_against(t))
        errors.push_back(r.file + ":" + std::to_string(t.line) + ": " + t.path + " (" + t.what +
                         ") cannot be reached on foot from the player's spawn " + at_text(r.spawn) +
                         " (mark it unreachable_ok: \"why\" if a player need not reach it)");
  });
  return errors;
}

}  // namespace app
