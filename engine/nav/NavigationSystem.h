#pragma once
// Navigation of a run: builds the scene's navigation mesh when a scene has
// loaded, from the static solid colliders (no rigid body, mover or agent on
// the object or above it; not marked navmesh: false), and moves the agents
// in the physics phase, before the physics world brings triggers up to date.
// Boxes enter the mesh as they are; spheres and capsules as their bounding
// boxes.
//
// A scene read from a file has its mesh baked next to it (`nightshift bake`,
// also run by the build): main.yaml's mesh is main.nav. A load reads the
// bake when its key (a hash of the walkable geometry and the agent
// settings) matches; a missing or stale bake is rebuilt, its tiles on every
// processor, and says so in one log line.
//
// A reload of a scene whose walkable geometry did not change reuses the
// mesh built before.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/System.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class BakeFolder;
class Engine;
class NavAgent;

class NavigationSystem : public System {
 public:
  explicit NavigationSystem(Engine& engine);
  ~NavigationSystem() override;

  // Builds the mesh now from the scene's colliders (also done on scene load).
  bool rebuild();
  NavMesh* mesh() { return mesh_.get(); }
  // Bumped each time the mesh is rebuilt or dropped.
  std::uint64_t generation() const { return generation_; }
  const std::string& last_error() const { return error_; }
  // The key of the current mesh's geometry and settings (see nav_key).
  std::uint64_t mesh_key() const { return mesh_ ? cache_key_ : 0; }
  // Whether the current mesh was read from the scene's bake file.
  bool mesh_from_bake() const { return mesh_ && from_bake_; }
  // Whether the last build (or the bake read in its place) found nothing
  // walkable in the scene's geometry, and whether the bake said so.
  bool nothing_walkable() const { return !mesh_ && nothing_walkable_; }
  bool nothing_walkable_from_bake() const { return nothing_walkable() && nothing_from_bake_; }
  // The key of the geometry and settings the last build was for.
  std::uint64_t geometry_key() const { return geometry_key_; }
  // The bake file of the current scene (empty for a scene not read from a file).
  std::filesystem::path bake_path() const;
  // A bake file of a scene file in a bake folder (".nav", ".player.nav",
  // ".player-crouched.nav");
  // empty for a scene not read from a file.
  static std::filesystem::path bake_path_for(const BakeFolder& bakes, const std::string& scene_file,
                                             std::string_view extension);
  // The walkable geometry that a build would use now.
  NavGeometry collect_geometry() const;

  // The player's mesh for a capsule (see PlayerNav.h), made from the
  // scene's colliders as they are now: built when first asked for, and
  // kept while the geometry and the capsule stay the same; after a change
  // of the geometry, only the tiles it touched are built again. The meshes
  // of the last two capsules are kept (the player standing and crouched).
  // Null, with
  // `error` set, when nothing is walkable for that capsule.
  // A scene read from a file keeps it baked beside the agents' one
  // (scenes/NAME.player.nav), read when its key matches; the mesh of the
  // player's crouched capsule (his mover's crouch_height) has a bake of its
  // own (scenes/NAME.player-crouched.nav).
  NavMesh* player_mesh(const NavSettings& capsule, std::string* error = nullptr);
  // The key and origin of the mesh player_mesh() last gave.
  std::uint64_t player_mesh_key() const { return player_[player_last_].mesh ? player_[player_last_].key : 0; }
  bool player_mesh_from_bake() const { return player_[player_last_].mesh && player_[player_last_].from_bake; }
  std::filesystem::path player_bake_path(bool crouched = false) const;

  void physics_phase(Engine& engine, float dt) override;
  void scene_loaded(Engine& engine) override;
  void scene_unloading(Engine& engine) override;

  void add(NavAgent& a);
  void remove(NavAgent& a);
  Engine& engine() { return engine_; }
  // Scratch path buffer shared by the agents' planning.
  static constexpr int k_max_path = 256;
  unsigned int* path_buffer() { return path_; }

 private:
  Engine& engine_;
  std::unique_ptr<NavMesh> mesh_;
  // The last mesh built, kept through a scene unload: reloading the same
  // scene (a restart) reuses it when the geometry and settings match.
  std::unique_ptr<NavMesh> cache_;
  std::uint64_t cache_key_ = 0;
  bool from_bake_ = false;
  bool nothing_walkable_ = false;
  bool nothing_from_bake_ = false;
  std::uint64_t geometry_key_ = 0;
  std::uint64_t generation_ = 1;
  std::string error_;
  std::vector<NavAgent*> agents_;
  struct PlayerMesh {
    std::unique_ptr<NavMesh> mesh;
    std::uint64_t key = 0;  // of the geometry and capsule it was made from
    bool from_bake = false;
  };
  PlayerMesh player_[2];
  int player_last_ = 0;  // the one player_mesh() last gave
  unsigned int path_[k_max_path];
};

}  // namespace engine
