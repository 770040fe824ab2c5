#pragma once
// Where the build products of a scene file are kept: its navigation bakes
// (NAME.nav, NAME.player.nav, NAME.player-crouched.nav) and its parsed
// form (NAME.parsed).
//
// A folder of their own, apart from the content: a build keeps them in its
// build tree (build/bakes), an installed game in the folder made at install
// time beside its content, a run on some other content folder in the
// user's cache. A scene file under the content's scenes folder keeps its
// path there (scenes/story/a.yaml -> bakes/story/a.nav), so a bake made
// before the content was moved (staged for a package) still matches; one
// from anywhere else gets a name with a hash of its folder
// (bakes/other/a-1f2e3d4c.nav). Without a folder, each product lies beside
// its scene file.
#include <filesystem>
#include <string_view>

namespace engine {

class BakeFolder {
 public:
  BakeFolder() = default;
  BakeFolder(std::filesystem::path folder, std::filesystem::path scenes_root);

  // The product of `scene_file` with this extension (".nav", ".parsed").
  std::filesystem::path file_for(const std::filesystem::path& scene_file, std::string_view extension) const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path scenes_root_;  // lexically normal
};

}  // namespace engine
