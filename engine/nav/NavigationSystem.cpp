/*
 * Turns the scene's static colliders into box geometry and obtains navigation meshes from it, one
 * for the agents and up to two for player capsules. A mesh already in memory is tried first, then
 * a bake file, then a build, with the key of geometry and settings deciding whether an existing
 * mesh still fits. Loading a scene triggers a rebuild, unloading puts the mesh aside in the cache,
 * and the physics phase updates the agents, which are held as plain pointers and must be removed
 * before they are destroyed.
 */
#include "engine/nav/NavigationSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/PlayerNav.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

NavigationSystem::NavigationSystem(Engine& engine) : engine_(engine) { agents_.reserve(16); }
NavigationSystem::~NavigationSystem() {
  // An agent may outlive the system, so its pointer back is cleared here.
  for (auto* a : agents_) a->system_ = nullptr;
}

NavGeometry NavigationSystem::collect_geometry() const {
  NavGeometry g;
  auto* world = engine_.system<PhysicsWorld>();
  if (!world) return g;
  for (const Collider* c : world->colliders()) {
    if (c->trigger || !c->navmesh || !c->active_and_enabled()) continue;
    const SceneObject& o = c->object();
    // Shapes that belong to something that moves stay out, or the mesh would keep their place at
    // the time of the build.
    if (o.get_in_parent<RigidBody>() || o.get_in_parent<CharacterMover>() || o.get_in_parent<NavAgent>()) continue;
    Vec3 s = o.lossy_scale();
    Vec3 half;
    switch (c->shape) {
      case ColliderShape::Box:
        // The absolute value keeps a mirrored object's extents positive: size 2 at scale -3 gives
        // a half extent of 3.
        half = {std::fabs(c->size.x * s.x) * 0.5f, std::fabs(c->size.y * s.y) * 0.5f, std::fabs(c->size.z * s.z) * 0.5f};
        break;
      case ColliderShape::Sphere: {
        // A sphere enters as its bounding cube under the largest scale: radius 0.5 at scale (1, 2,
        // 1) gives half extents of 1.
        float r = c->radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        half = {r, r, r};
        break;
      }
      case ColliderShape::Capsule: {
        float r = c->radius * std::max(std::fabs(s.x), std::fabs(s.z));
        // The half height never falls below the radius: with radius 0.5, height 2 and a vertical
        // scale of 0.25, it would be 0.25, so 0.5 is used.
        half = {r, std::max(r, c->height * std::fabs(s.y) * 0.5f), r};
        break;
      }
    }
    g.add_box(c->world_center(), o.rotation(), half);
  }
  return g;
}

std::filesystem::path NavigationSystem::bake_path_for(const BakeFolder& bakes, const std::string& scene_file,
                                                      std::string_view extension) {
  if (scene_file.empty()) return {};
  std::error_code ec;
  // With an error code the check does not throw; a path that cannot be examined yields an empty
  // result, which makes callers skip the bake.
  if (!std::filesystem::is_regular_file(scene_file, ec)) return {};
  return bakes.file_for(scene_file, extension);
}

std::filesystem::path NavigationSystem::bake_path() const {
  const SceneDesc* scene = engine_.scene_desc();
  if (!scene || !engine_.content()) return {};
  return bake_path_for(engine_.content()->bake_folder(), scene->file, ".nav");
}

bool NavigationSystem::rebuild() {
  // Raised before the outcome is known, so the number changes even when the same mesh comes back
  // from the cache.
  ++generation_;
  if (mesh_) cache_ = std::move(mesh_);
  error_.clear();
  NavGeometry g = collect_geometry();
  NavSettings settings = NavSettings::from_scene(engine_.scene_desc());
  std::uint64_t key = nav_key(g, settings);
  geometry_key_ = key;
  nothing_walkable_ = false;
  if (cache_ && key == cache_key_) {
    mesh_ = std::move(cache_);
  } else if (!g.empty()) {
    std::filesystem::path bake = bake_path();
    std::string why;
    bool baked = false;
    if (!bake.empty()) {
      mesh_ = NavMesh::load(bake, key, settings, &why);
      baked = mesh_ != nullptr;
    }
    if (!mesh_ && why == NavMesh::k_nothing_walkable) {
      // Baked from this geometry, which has nothing to stand on: no build.
      error_ = why;
      nothing_walkable_ = true;
      nothing_from_bake_ = true;
    } else if (!mesh_) {
      auto start = std::chrono::steady_clock::now();
      mesh_ = NavMesh::build(g, settings, &error_);
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (mesh_ && !bake.empty()) {
        char line[512];
        std::snprintf(line, sizeof line,
                      "navigation: the baked mesh of scene \"%s\" (%s) is %s; built %d tiles in %.0f ms "
                      "(nightshift bake writes it)",
                      engine_.scene_name().c_str(), bake.filename().string().c_str(), why.c_str(),
                      mesh_->tile_count(), ms);
        engine_.log().info(line);
      }
      if (!mesh_ && error_ == NavMesh::k_nothing_walkable) nothing_walkable_ = true, nothing_from_bake_ = false;
    }
    // The cached mesh is dropped only once a new one replaces it. After a failure it stays under
    // its old key, so a return to that geometry needs no build.
    if (mesh_) cache_.reset(), cache_key_ = key, from_bake_ = baked;
  } else {
    error_ = "no walkable geometry (no static solid colliders)";
  }
  if (!mesh_ && !g.empty())
    engine_.log().warning("navigation: no mesh for scene \"" + engine_.scene_name() + "\": " + error_);
  for (auto* a : agents_) a->reported_ = false;
  return mesh_ != nullptr;
}

// The returned pointer belongs to a slot and lasts until a later call replaces that slot's mesh.
// Two slots let two capsules alternate without evicting each other.
NavMesh* NavigationSystem::player_mesh(const NavSettings& capsule, std::string* error) {
  NavGeometry g = collect_player_geometry(engine_);
  if (g.empty()) {
    if (error) *error = "no walkable geometry (no static solid colliders)";
    return nullptr;
  }
  const std::uint64_t key = nav_key(g, capsule);
  // The mesh of this capsule, else the place of the one used longest ago.
  int slot = -1;
  for (int i = 0; i < 2; ++i)
    if (player_[i].mesh && player_[i].mesh->settings() == capsule) slot = i;
  // With both slots filled and slot 0 used last, a third capsule takes slot 1.
  if (slot < 0) slot = player_[player_last_].mesh ? 1 - player_last_ : player_last_;
  player_last_ = slot;
  PlayerMesh& p = player_[slot];
  if (p.mesh && key == p.key) return p.mesh.get();
  std::string why;
  std::unique_ptr<NavMesh> next;
  // The player's crouched capsule reads its own bake; one that crouches no
  // lower than he stands has none, and reads the standing one.
  CharacterMover* mover = nullptr;
  NavSettings low;
  const bool crouched = find_player(engine_, &mover, true) && crouched_nav_settings(*mover, low) && low == capsule;
  if (crouched) {
    if (std::filesystem::path bake = player_bake_path(true); !bake.empty()) next = NavMesh::load(bake, key, capsule, &why);
  }
  // A crouched bake that is stale or unreadable does not lead to the standing one; the mesh is
  // then made from the geometry.
  if (!next && (!crouched || why == "missing")) {
    if (std::filesystem::path bake = player_bake_path(false); !bake.empty()) next = NavMesh::load(bake, key, capsule, &why);
  }
  p.from_bake = next != nullptr;
  if (next) {
    // Without this, the next change of geometry would cost a whole build.
    next->remember_geometry(g);
  } else if (p.mesh && p.mesh->settings() == capsule) {
    // A door opened or closed: only the tiles around it are built again.
    next = p.mesh->rebuilt(g, &why);
  } else {
    next = NavMesh::build(g, capsule, &why);
  }
  // Replaced only now, because rebuilt() draws tiles from the old mesh. After a failure the slot
  // is empty, so the next call tries again.
  p.mesh = std::move(next);
  p.key = p.mesh ? key : 0;
  if (!p.mesh && error) *error = why;
  return p.mesh.get();
}

std::filesystem::path NavigationSystem::player_bake_path(bool crouched) const {
  const SceneDesc* scene = engine_.scene_desc();
  if (!scene || !engine_.content()) return {};
  return bake_path_for(engine_.content()->bake_folder(), scene->file, crouched ? ".player-crouched.nav" : ".player.nav");
}

void NavigationSystem::scene_loaded(Engine&) { rebuild(); }

void NavigationSystem::scene_unloading(Engine&) {
  // cache_key_ still describes this mesh, so a scene with the same geometry and settings takes it
  // back without reading a bake.
  if (mesh_) cache_ = std::move(mesh_);
  ++generation_;
  error_ = "the scene is unloading";
}

void NavigationSystem::physics_phase(Engine&, float dt) {
  // The index, and the size read afresh, keep the loop valid if an update adds an agent and the
  // vector reallocates.
  for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->update(*this, dt);
}

void NavigationSystem::add(NavAgent& a) {
  // A repeated add keeps one entry, so the agent is not updated twice in a phase.
  if (std::find(agents_.begin(), agents_.end(), &a) == agents_.end()) agents_.push_back(&a);
}

void NavigationSystem::remove(NavAgent& a) {
  agents_.erase(std::remove(agents_.begin(), agents_.end(), &a), agents_.end());
}

}  // namespace engine
