#include "app/Project.h"

#include <yaml-cpp/yaml.h>

#include <cstdio>
#include <cstdlib>

#include "app/GameModules.h"
#include "engine/core/Engine.h"
#include "engine/core/Hash.h"
#include "engine/core/Files.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/EngineModules.h"
#include "platform/config/LoadYaml.h"

namespace app {

std::filesystem::path default_content_dir() {
  if (const char* env = std::getenv("NIGHTSHIFT_CONTENT"); env && *env) return env;
  // Beside the executable, or one or two folders up (the build tree links
  // build/content to the project's content), or an installed share folder.
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    std::filesystem::path dir = exe.parent_path();
    for (const auto& candidate : {dir / "content", dir.parent_path() / "content", dir.parent_path().parent_path() / "content",
                                  dir.parent_path() / "share" / "nightshift" / "content"})
      if (std::filesystem::is_directory(candidate / "scenes", ec)) return candidate;
  }
  return "content";  // the working folder's, as a last resort (reported when it has no scenes)
}

std::filesystem::path bake_folder_for(const std::filesystem::path& content_dir) {
  if (const char* env = std::getenv("NIGHTSHIFT_BAKES"); env && *env) return env;
  std::error_code ec;
  std::filesystem::path content = content_dir.lexically_normal();
  if (content.filename().empty()) content = content.parent_path();  // "content/"
  // The build tree links build/content to the sources' content folder: each
  // build keeps its own bakes (build/bakes), and the sources stay clean.
  if (std::filesystem::is_symlink(content, ec)) return content.parent_path() / "bakes";
  // An installed game keeps the bakes its installation made beside its content.
  if (std::filesystem::is_directory(content.parent_path() / "bakes", ec)) return content.parent_path() / "bakes";
  // Any other content folder: the user's cache, a folder for each content folder.
  std::filesystem::path cache;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) cache = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) cache = std::filesystem::path(home) / ".cache";
  else cache = std::filesystem::temp_directory_path(ec);
  const std::string where = std::filesystem::absolute(content, ec).lexically_normal().string();
  char tag[24];
  std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(engine::hash_bytes(where)));
  return cache / "nightshift" / "bakes" / tag;
}

engine::BakeFolder bakes_of(const std::filesystem::path& content_dir) {
  return engine::BakeFolder(bake_folder_for(content_dir), content_dir / "scenes");
}

Project::Project(const std::filesystem::path& content_dir) : content_(registry_), content_dir_(content_dir) {
  engine::register_engine_components(registry_);
  register_game_modules(registry_);
  engine::add_engine_script_commands(commands_);
  add_game_script_commands(commands_);
  // A scene's first load reads its parsed form from the bake beside it
  // when that is current (bake and validate parse every file themselves).
  content_.use_scene_cache(true);
  content_.set_bake_folder(bakes_of(content_dir));
  content_.load_folder(content_dir);
  // The project file names the first scene; without one, the first by name.
  std::filesystem::path project_file = content_dir / "config" / "project.yaml";
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(project_file, ec))) {
    std::string text, why;
    if (!engine::read_whole_file(project_file, text, engine::k_max_content_bytes, &why))
      throw engine::ContentError(project_file.string(), 0, "cannot read the project file: " + why);
    try {
      YAML::Node p = platform::load_yaml(text);
      if (p["first_scene"]) first_scene_ = p["first_scene"].as<std::string>("");
      if (YAML::Node ph = p["physics"]) {
        // Which layers ray casts without a mask see, and whether they stop at
        // trigger volumes: project-wide, as the games expect.
        if (YAML::Node rl = ph["ray_layers"]) {
          if (!rl.IsSequence())
            throw engine::ContentError(project_file.string(), rl.Mark().line + 1, "physics.ray_layers: expected a list of layers 0..31");
          for (auto l : rl) {
            int layer = l.as<int>(-1);
            if (layer < 0 || layer > 31)
              throw engine::ContentError(project_file.string(), l.Mark().line + 1, "physics.ray_layers: expected layers 0..31");
            ray_layers_.push_back(layer);
          }
          ray_layers_set_ = true;
        }
        if (YAML::Node rt = ph["rays_hit_triggers"]) {
          if (!rt.IsScalar() || (rt.Scalar() != "true" && rt.Scalar() != "false"))
            throw engine::ContentError(project_file.string(), rt.Mark().line + 1, "physics.rays_hit_triggers: expected true or false");
          rays_hit_triggers_ = rt.Scalar() == "true";
        }
      }
    } catch (const YAML::Exception& e) {
      throw engine::ContentError(project_file.string(), e.mark.line + 1, "not valid YAML: " + e.msg);
    }
  }
  if (first_scene_.empty()) {
    auto names = content_.scene_names();
    if (!names.empty()) first_scene_ = names.front();
  }
}

void Project::setup_engine(engine::Engine& engine, engine::ScriptContext* script) const {
  engine::install_engine_systems(engine);
  if (auto* physics = engine.system<engine::PhysicsWorld>()) {
    if (ray_layers_set_) {
      engine::LayerMask m;
      for (int l : ray_layers_) m.bits |= 1u << l;
      physics->settings().ray_layers = m;
    }
    physics->settings().rays_hit_triggers = rays_hit_triggers_;
  }
  install_game_modules(engine, script, overrides_);
  for (const auto& fn : run_setup_) fn(engine);
}

}  // namespace app
