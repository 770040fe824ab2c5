#pragma once
// Parsed scenes kept in the bake folder (BakeFolder.h), so that a scene's
// first load does not have to parse its YAML.
//
// `scenes/game.yaml` gets `game.parsed` there: the scene's description as
// the parser made it (every value converted, every reference checked, the
// templates it places copied in, every line number kept for later errors),
// keyed by a hash of the scene file's bytes, of each template file it
// places (and those they place), and of the registry's classes and fields.
// A cache whose key does not match, or that is damaged, is passed over and
// the file is parsed. Only a scene that parsed without errors is written.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Registry;
struct SceneDesc;

class BakeFolder;

// The cache file of a scene file, in the bake folder.
std::filesystem::path scene_cache_path(const BakeFolder& bakes, const std::filesystem::path& scene_file);

// Names, scene keys and fields (name, type, scene or state, required) of
// every class, in registration order: what decides how a file is parsed.
std::uint64_t registry_signature(const Registry& registry);

// The cache file's bytes for a parsed scene; empty, with `error` set, when
// the scene holds something a cache cannot (a resolved object).
std::string encode_scene_cache(const SceneDesc& scene, std::uint64_t signature, std::string* error = nullptr);

// The scene from a cache file's bytes, when the key matches: `scene_text`
// is the scene file as it is now, and each template file the cache names is
// read and compared. Null, with `why` set, when the cache is stale, damaged
// or names a class or field the registry does not have.
std::unique_ptr<SceneDesc> decode_scene_cache(std::string_view bytes, const std::filesystem::path& scene_file,
                                              std::string_view scene_text, const Registry& registry,
                                              std::uint64_t signature, std::string* why = nullptr);

// Writes the cache of a parsed scene into the bake folder (making the
// folder if need be), unless the file there already holds these bytes.
// False, with `error` set, when it cannot.
bool write_scene_cache(const BakeFolder& bakes, const SceneDesc& scene, std::uint64_t signature,
                       bool* written = nullptr, std::string* error = nullptr);

}  // namespace engine
