#pragma once
// Scene and template files, parsed and checked against the registry.
//
// A scene file holds one scene (`scene: Name`); a template file one resource
// template (`template: UI/infobox`). Every field value is converted to its
// registered type when the file is read, and every reference is checked, so
// that a loaded description always instantiates.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/BakeFolder.h"
#include "engine/content/ContentError.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace YAML {
class Node;
}

namespace engine {

class Registry;
struct ClassInfo;
struct FieldInfo;
class Component;

struct FieldSetting {
  const FieldInfo* field = nullptr;
  Value value;  // object and component references are RefPath values here
  int line = 0;
};

struct ComponentDesc {
  const ClassInfo* cls = nullptr;
  bool enabled = true;
  std::vector<FieldSetting> fields;
  int line = 0;
};

struct ObjectDesc {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  bool keep_alive = false;
  // Why a player need not reach this object although a behaviour waits for
  // him there (nightshift reach); empty for most objects.
  std::string unreachable_ok;
  Vec3 position{};
  Quat rotation{};
  Vec3 scale{1, 1, 1};
  std::vector<ComponentDesc> components;
  std::vector<ObjectDesc> children;
  int line = 0;
};

// A file a description was made from, with a hash of its bytes.
struct SourceFile {
  std::string file;
  std::uint64_t hash = 0;
};

struct SceneDesc {
  std::string name;
  std::string file;
  std::uint64_t source_hash = 0;  // of the file's bytes as parsed
  std::vector<SourceFile> uses;   // the template files it places, and those they place
  std::vector<ObjectDesc> objects;
  std::map<std::string, Value> settings;  // scene-wide settings (navigation agent size, ...)
  const Value* setting(std::string_view key) const;
};

struct TemplateDesc {
  std::string path;
  std::string file;
  std::uint64_t source_hash = 0;
  std::vector<SourceFile> uses;
  ObjectDesc root;
};

class Content {
 public:
  explicit Content(const Registry& registry);
  ~Content();

  // Takes in `root`/templates and `root`/scenes (every *.yaml, recursively).
  // Only the names are read now (the `scene:` or `template:` line at the
  // top of each file): a file is parsed when its scene or template is first
  // asked for, and parse_all() parses the rest (validation reads all).
  // Errors are collected; a file with errors is left out.
  void load_folder(const std::filesystem::path& root);
  // Parses every file taken in but not parsed yet.
  void parse_all() const;
  // The content folder given to load_folder (its config/ holds the clips and
  // settings); empty when content came only from files or text.
  const std::filesystem::path& root() const { return root_; }
  // Whether a scene file's first parse may be taken from its cache beside it
  // (scenes/NAME.parsed, written by `nightshift bake`) when the cache's key
  // matches the file, its templates and the registry. Off by default;
  // validation leaves it off, so that it parses every file.
  void use_scene_cache(bool on) { use_scene_cache_ = on; }
  bool uses_scene_cache() const { return use_scene_cache_; }
  // Scenes whose first parse came from a cache.
  int scenes_from_cache() const { return scenes_from_cache_; }
  // The registry's signature as scene caches are keyed by.
  std::uint64_t scene_cache_signature() const;
  void set_root(const std::filesystem::path& root) { root_ = root; }
  // Where scenes' build products (navigation bakes, parsed forms) are kept;
  // by default beside each scene file.
  void set_bake_folder(BakeFolder folder) { bake_folder_ = std::move(folder); }
  const BakeFolder& bake_folder() const { return bake_folder_; }
  void load_templates(const std::filesystem::path& dir);
  // Reads every scene file of the folder (also those it cannot read, as
  // errors); answers how many files it found.
  std::size_t load_scenes(const std::filesystem::path& dir);
  bool load_scene_file(const std::filesystem::path& file);
  bool load_template_file(const std::filesystem::path& file);
  // Parses a scene or template from text; `file` names it in errors.
  bool add_scene_text(const std::string& text, const std::string& file);
  bool add_template_text(const std::string& text, const std::string& file);

  // Errors of the files parsed so far (a file taken in by load_folder adds
  // its errors when it is parsed).
  const std::vector<ContentError>& errors() const { return errors_; }
  bool ok() const { return errors_.empty(); }
  void clear_errors() { errors_.clear(); }

  const SceneDesc* scene(std::string_view name) const;
  // Starts reading the files of these scenes, where they are taken in but not
  // parsed yet, on worker threads of their own: each file is read and its
  // YAML parsed there, with the files of the templates it places (and those
  // they place) that are not parsed yet, and the scene is made from them
  // when it is first asked for (waiting for the worker if it has not
  // finished). Names already parsed, being read or unknown are passed over.
  void read_ahead(const std::vector<std::string>& scene_names) const;
  // Scenes being read ahead or read and waiting for their load.
  std::size_t scenes_read_ahead() const { return read_ahead_.size(); }
  struct ReadAheadFile;
  // Whether a scene of that name was taken in, without parsing its file
  // (a file parsed late can still turn out broken: its load reports that).
  bool has_scene(std::string_view name) const;
  const TemplateDesc* find_template(std::string_view path) const;
  // Every scene's name, parsed or not, in the order the files were read.
  std::vector<std::string> scene_names() const;
  std::vector<std::string> template_paths() const;
  // Every scene, all files parsed first.
  const std::vector<std::unique_ptr<SceneDesc>>& scenes() const {
    parse_all();
    return scenes_;
  }

  const Registry& registry() const { return registry_; }
  // A default-made instance of a class, used to check component references.
  Component* probe(const ClassInfo& cls) const;

 private:
  std::filesystem::path root_;
  BakeFolder bake_folder_;
  friend class ContentParser;
  const Registry& registry_;
  std::vector<ContentError> errors_;
  std::vector<std::unique_ptr<SceneDesc>> scenes_;
  std::unordered_map<std::string, SceneDesc*> scene_index_;
  std::vector<std::unique_ptr<TemplateDesc>> templates_;
  std::unordered_map<std::string, TemplateDesc*> template_index_;
  mutable std::unordered_map<const ClassInfo*, std::unique_ptr<Component>> probes_;
  std::vector<std::filesystem::path> files_read_;  // scene files already taken in
  // Files taken in whose scene or template is not parsed yet, by name.
  std::map<std::string, std::filesystem::path> pending_scenes_, pending_templates_;
  std::vector<std::string> scene_order_;  // scene names in the order they were taken in
  struct ReadAhead;
  static void read_ahead_files(ReadAhead& r);  // on the worker
  // Scene files being read ahead, by scene name; main thread only (each
  // worker writes only its own record, read after joining it).
  mutable std::map<std::string, std::unique_ptr<ReadAhead>> read_ahead_;
  bool add_scene_doc(const YAML::Node& doc, const std::string& file, std::uint64_t source_hash);
  bool add_template_doc(const YAML::Node& doc, const std::string& file, std::uint64_t source_hash);
  // Takes in a scene made from a cache; false when its name is not `name`.
  bool add_cached_scene(std::unique_ptr<SceneDesc> scene, const std::string& name);
  void index_scene(std::unique_ptr<SceneDesc> scene);
  bool use_scene_cache_ = false;
  int scenes_from_cache_ = 0;
  mutable std::uint64_t signature_ = 0;
  mutable bool signature_known_ = false;
  void index_scenes(const std::filesystem::path& dir);
  void index_templates(const std::filesystem::path& dir);
  // Parses a pending scene or template; null when none is pending by that
  // name or its file has errors. These change the content's caches from
  // const lookups: Content is never itself a const object.
  const SceneDesc* parse_pending_scene(const std::string& name);
  const TemplateDesc* parse_pending_template(const std::string& path);
};

}  // namespace engine
