/*
 * Works out where a product of a scene file is kept: beside the scene file, under the scene's own
 * relative path in the bake folder, or in `other` with a tagged name.
 */
#include "engine/content/BakeFolder.h"

#include <cstdio>
#include <string>

#include "engine/core/Hash.h"

namespace engine {

BakeFolder::BakeFolder(std::filesystem::path folder, std::filesystem::path scenes_root)
    : folder_(std::move(folder)), scenes_root_(scenes_root.lexically_normal()) {}

std::filesystem::path BakeFolder::file_for(const std::filesystem::path& scene_file, std::string_view extension) const {
  std::filesystem::path name = scene_file;
  name.replace_extension();
  if (folder_.empty()) return std::filesystem::path(name.string() + std::string(extension));
  const std::filesystem::path normal = scene_file.lexically_normal();
  if (!scenes_root_.empty()) {
    std::filesystem::path rel = normal.lexically_relative(scenes_root_);
    if (!rel.empty() && *rel.begin() != "..") {
      rel.replace_extension();
      return folder_ / std::filesystem::path(rel.string() + std::string(extension));
    }
  }
  std::error_code ec;
  // The hash of the absolute folder keeps files of the same name from different folders apart; its
  // low 32 bits are written as eight hex digits.
  const std::string where = std::filesystem::absolute(normal.parent_path(), ec).lexically_normal().string();
  char tag[24];
  std::snprintf(tag, sizeof tag, "-%08x", static_cast<unsigned>(hash_bytes(where) & 0xffffffffu));
  return folder_ / "other" / (name.filename().string() + tag + std::string(extension));
}

}  // namespace engine
