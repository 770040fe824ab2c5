/*
 * Lists the objects in the loaded scene that wait for the player and works out which of them he
 * can get to on foot. check_reach gathers the targets first, then floods the navmesh outward from
 * the polygon under the spawn and tests each target's surroundings against that ground. Targets
 * still unreached get a second pass over the mesh for the crouched capsule. The target list and
 * the object list are filled in step and matched by index, so neither may be sorted or filtered
 * alone.
 */
#include "engine/nav/Reach.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/content/Content.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/nav/PlayerNav.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// The scene file's objects by path, for their lines and marks.
void index_objects(const std::vector<ObjectDesc>& list, const std::string& parent,
                   std::unordered_map<std::string, const ObjectDesc*>& out) {
  for (const ObjectDesc& o : list) {
    const std::string path = parent.empty() ? o.name : parent + "/" + o.name;
    // A child Leaf under Door is stored as "Door/Leaf". emplace keeps the first of two equal
    // paths, and the pointers stay valid only as long as the scene description does.
    out.emplace(path, &o);
    index_objects(o.children, path, out);
  }
}

bool moves(const SceneObject& o) {
  return o.get_in_parent<NavAgent>() || o.get_in_parent<CharacterMover>() || o.get_in_parent<RigidBody>();
}

// A trigger must sit on the object itself, while a solid collider is also searched for depth first
// through the children, so a behaviour on a parent can be tapped through a child's shape.
Collider* first_collider(const SceneObject& o, bool trigger) {
  for (auto& c : o.components())
    if (auto* col = dynamic_cast<Collider*>(c.get()); col && !c->destroyed() && col->trigger == trigger) return col;
  if (trigger) return nullptr;
  for (auto* ch : o.children())
    if (Collider* col = first_collider(*ch, false)) return col;
  return nullptr;
}

// Every polygon the spawn's polygon joins.
std::unordered_set<dtPolyRef> joined(const dtNavMesh& mesh, dtPolyRef from) {
  // A polygon enters the open list only when its insertion into seen is new, which ends the walk
  // even though neighbouring polygons link back to each other.
  std::unordered_set<dtPolyRef> seen{from};
  std::vector<dtPolyRef> open{from};
  while (!open.empty()) {
    dtPolyRef ref = open.back();
    open.pop_back();
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    mesh.getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    for (unsigned int i = poly->firstLink; i != DT_NULL_LINK; i = tile->links[i].next) {
      const dtPolyRef n = tile->links[i].ref;
      if (n && seen.insert(n).second) open.push_back(n);
    }
  }
  return seen;
}

// Marks each target not yet reachable that the player's ground on `mesh`,
// joined to his spawn, brings him to; false when the spawn stands on none.
bool mark_reachable(NavMesh& mesh, Vec3 spawn, std::vector<ReachTarget>& targets, const std::vector<SceneObject*>& objects,
                    bool crouched) {
  dtNavMeshQuery& q = mesh.query();
  const dtQueryFilter& filter = mesh.filter();
  const float r = mesh.settings().agent_radius;
  const float height = mesh.settings().agent_height;
  const float spawn_ext[3] = {r * 2, height, r * 2};
  dtPolyRef start = 0;
  float pt[3];
  if (dtStatusFailed(q.findNearestPoly(&spawn.x, spawn_ext, &filter, &start, pt)) || !start) return false;
  const std::unordered_set<dtPolyRef> ground = joined(mesh.mesh(), start);

  dtPolyRef found[256];
  for (std::size_t k = 0; k < targets.size(); ++k) {
    ReachTarget& t = targets[k];
    if (t.reachable) continue;
    // The kind is read back from the text check_reach wrote, so the "volume of" wording there and
    // this prefix must change together.
    const bool volume = t.what.rfind("volume", 0) == 0;
    // Not null: check_reach lists a target only after the same search found a collider of this
    // kind.
    Collider* col = first_collider(*objects[k], volume);
    Vec3 lo, hi;
    col->world_bounds(lo, hi);
    // Where the player's feet may stand: inside the volume (his capsule
    // overlapping it), or within reach of what he taps.
    const float around = volume ? r : k_tap_reach;
    // The box bounds the feet, not the body, so it reaches down by the capsule's height. With
    // height 1.8 and radius 0.3, a volume from y 0 to 2 takes feet from y -1.8 to 2, and 0.3
    // beyond its sides.
    const Vec3 feet_lo{lo.x - around, lo.y - height - (volume ? 0.0f : 1.0f), lo.z - around};
    const Vec3 feet_hi{hi.x + around, hi.y + (volume ? 0.0f : 0.5f), hi.z + around};
    const Vec3 centre = (feet_lo + feet_hi) * 0.5f, half = (feet_hi - feet_lo) * 0.5f;
    int n = 0;
    q.queryPolygons(&centre.x, &half.x, &filter, found, &n, 256);
    for (int i = 0; i < n && !t.reachable; ++i) {
      if (!ground.count(found[i])) continue;
      Vec3 p;
      q.closestPointOnPoly(found[i], &centre.x, &p.x, nullptr);
      // The query picks polygons by overlap with the box, so the point itself is tested again,
      // with 0.1 of slack vertically for the mesh's height error.
      t.reachable = p.x >= feet_lo.x && p.x <= feet_hi.x && p.z >= feet_lo.z && p.z <= feet_hi.z &&
                    p.y >= feet_lo.y - 0.1f && p.y <= feet_hi.y + 0.1f;
    }
    // Targets reached by an earlier pass were skipped above, so this marks only those that needed
    // the crouched mesh.
    t.crouched = t.reachable && crouched;
  }
  return true;
}

}  // namespace

ReachReport check_reach(Engine& engine) {
  ReachReport report;
  report.scene = engine.scene_name();
  const SceneDesc* desc = engine.scene_desc();
  if (desc) report.file = desc->file;
  // The player rig, active or not (a level may show it only after its opening).
  CharacterMover* mover = nullptr;
  // Without a player the report comes back with an empty player path and no error text.
  if (!find_player(engine, &mover, true)) return report;
  SceneObject& player = mover->object();
  report.player = player.path();
  const Vec3 c = mover->world_center();
  const float height = std::max(mover->height, 2 * mover->radius);
  // The centre lowered by half the capsule's height, which is never less than its width: radius
  // 0.5 and height 0.6 count as 1.0, so the feet are 0.5 below the centre.
  report.spawn = {c.x, c.y - height * 0.5f, c.z};

  std::unordered_map<std::string, const ObjectDesc*> descs;
  if (desc) index_objects(desc->objects, "", descs);

  // What waits for the player (no frame runs during the check, so the
  // objects stay as they are).
  std::vector<SceneObject*> objects;
  engine.for_each_object([&](SceneObject& o) {
    if (&o == &player || o.is_child_of(player) || moves(o) || o.get_in_parent<Canvas>()) return;
    std::uint32_t hooks = 0;
    std::string cls;
    for (auto& comp : o.components())
      if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && b->info()) {
        const std::uint32_t h = b->info()->hook_mask & (hooks::TriggerEnter | hooks::TriggerExit | hooks::PointerDown | hooks::PointerUp);
        // The first behaviour with a matching hook names the target, while the hooks of all the
        // object's behaviours are combined.
        if (h && cls.empty()) cls = b->info()->name;
        hooks |= h;
      }
    if (!hooks) return;
    ReachTarget t;
    // A volume wins when both kinds fit. An object with trigger hooks but no trigger collider can
    // still count as a tap target, and one with no fitting collider is dropped.
    if ((hooks & (hooks::TriggerEnter | hooks::TriggerExit)) && first_collider(o, true)) t.what = "volume of " + cls;
    else if ((hooks & (hooks::PointerDown | hooks::PointerUp)) && first_collider(o, false)) t.what = "tap on " + cls;
    else return;
    t.path = o.path();
    if (auto it = descs.find(t.path); it != descs.end()) {
      t.line = it->second->line;
      t.unreachable_ok = it->second->unreachable_ok;
    }
    report.targets.push_back(std::move(t));
    objects.push_back(&o);
  });

  // The targets are already in the report here, so an error return still lists them, all
  // unreachable.
  auto* nav = engine.system<NavigationSystem>();
  if (!nav) {
    report.error = "the navigation module is not installed";
    return report;
  }
  std::string why;
  const NavSettings standing = player_nav_settings(*mover);
  NavMesh* mesh = nav->player_mesh(standing, &why);
  if (!mesh) {
    report.error = "no ground for the player's capsule: " + why;
    return report;
  }
  if (!mark_reachable(*mesh, report.spawn, report.targets, objects, false)) {
    report.error = "the player's spawn stands on no ground his capsule can walk";
    return report;
  }
  // What he cannot walk to standing may be crawled to crouched (an air
  // duct): the same check over the mesh for his crouched capsule.
  const bool all = std::all_of(report.targets.begin(), report.targets.end(), [](const ReachTarget& t) { return t.reachable; });
  if (NavSettings crouched; !all && crouched_nav_settings(*mover, crouched)) {
    // Crouched height is kept to at least the capsule's width, so it can equal the standing height
    // and the second mesh would add nothing. A failure in this pass sets no error, and the
    // standing results remain.
    if (crouched.agent_height < standing.agent_height)
      if (NavMesh* low = nav->player_mesh(crouched, &why)) mark_reachable(*low, report.spawn, report.targets, objects, true);
  }
  return report;
}

}  // namespace engine
