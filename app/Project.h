#pragma once
// Everything one application needs before a run: the registry with every
// engine component and game behaviour, the content files, and the
// session-script commands.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Registry.h"
#include "engine/script/ScriptContext.h"

namespace engine {
class Engine;
}

namespace app {

class Project {
 public:
  // Registers everything and reads the content folder (errors are kept in
  // content().errors()).
  explicit Project(const std::filesystem::path& content_dir);

  engine::Registry& registry() { return registry_; }
  engine::Content& content() { return content_; }
  const engine::Content& content() const { return content_; }
  const engine::ScriptCommands& commands() const { return commands_; }
  const std::filesystem::path& content_dir() const { return content_dir_; }
  // The scene an application run starts in.
  const std::string& first_scene() const { return first_scene_; }

  // A setting over the settings file and the environment (--set key=value).
  void set_override(std::string key, std::string value) { overrides_.emplace_back(std::move(key), std::move(value)); }
  const std::vector<std::pair<std::string, std::string>>& overrides() const { return overrides_; }

  // Installs the engine's systems and the game services into a new run.
  void setup_engine(engine::Engine& engine, engine::ScriptContext* script) const;
  // Something more to install into every run, after the services (test
  // builds add their triggers here).
  void add_run_setup(std::function<void(engine::Engine&)> fn) { run_setup_.push_back(std::move(fn)); }

 private:
  engine::Registry registry_;
  engine::Content content_;
  engine::ScriptCommands commands_;
  std::filesystem::path content_dir_;
  std::string first_scene_;
  std::vector<std::pair<std::string, std::string>> overrides_;
  std::vector<std::function<void(engine::Engine&)>> run_setup_;
  // Physics settings of the project (content/config/project.yaml).
  std::vector<int> ray_layers_;
  bool ray_layers_set_ = false;
  bool rays_hit_triggers_ = true;
};

// The content folder: $NIGHTSHIFT_CONTENT, or the one the build was made from.
std::filesystem::path default_content_dir();
// Where the scenes' bakes of a content folder are kept: $NIGHTSHIFT_BAKES;
// for the build tree's link to the sources' content, the build's own
// bakes folder; for an installed game, the bakes folder made at install
// time beside its content; otherwise the user's cache
// ($XDG_CACHE_HOME/nightshift/bakes/HASH).
std::filesystem::path bake_folder_for(const std::filesystem::path& content_dir);
// The bakes of the content folder's scenes, as the game reads them.
engine::BakeFolder bakes_of(const std::filesystem::path& content_dir);

}  // namespace app
