/*
 * Keeps the tree of scene objects: parent and child links, the active state that flows down them,
 * and each object's place in the world. The local position, rotation and scale are what is stored;
 * setters change them and mark the world values dirty, and readers recompute those through
 * update_world, parents first. Setters given world values convert them through the parent's world
 * transform, so their result depends on where the parent stands at the call. Changes of activity
 * pass down through refresh_active, which reports them to the engine for registered objects only.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

// The frame walks objects in pool order; a larger object would double the
// stride it walks (see the note on the details in SceneObject.h).
static_assert(sizeof(SceneObject) <= 128, "a scene object's hot data must stay within 128 bytes");

SceneObject::SceneObject(Engine& engine, std::string name)
    : d_(std::make_unique<Details>(engine, engine.next_object_id(), std::move(name))) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

void SceneObject::set_active(bool on) {
  if (active_self_ == on) return;
  active_self_ = on;
  // Before registration or after destruction only the flag is stored, and no hook runs.
  if (!registered_ || destroyed_) return;
  refresh_active(parent_ ? parent_->active_in_hierarchy_ : true);
}

void SceneObject::refresh_active(bool parent_active) {
  if (!registered_) return;  // still being built; activate() wakes it
  bool now = parent_active && active_self_ && !destroyed_;
  bool changed = now != active_in_hierarchy_;
  active_in_hierarchy_ = now;
  // Parents go first when waking, children first when going to sleep, so a
  // behaviour's on_enable sees its parent awake and its on_disable its children gone.
  if (changed && now) d_->engine->on_active_changed(*this, true);
  // Indexed, with the size read again at each step, so a child added by a hook during the walk
  // cannot invalidate an iterator.
  for (std::size_t i = 0; i < d_->children.size(); ++i) d_->children[i]->refresh_active(now);
  if (changed && !now) d_->engine->on_active_changed(*this, false);
}

void SceneObject::detach_from_parent() {
  if (!parent_) return;
  auto& sib = parent_->d_->children;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // child_count_ mirrors the size of the parent's list and has to change with it, here and in
  // add_child.
  parent_->child_count_ = static_cast<std::uint32_t>(sib.size());
  parent_ = nullptr;
}

void SceneObject::set_parent(SceneObject* new_parent, bool keep_world) {
  if (new_parent == parent_ || new_parent == this) return;
  if (new_parent && new_parent->is_child_of(*this)) return;  // would make a cycle
  // Read before the links change: these are computed through parent_, so later they would give the
  // pose under the new parent.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossy_scale();
  bool was_root = parent_ == nullptr;
  detach_from_parent();
  parent_ = new_parent;
  if (new_parent) new_parent->add_child(this);
  // was_root was taken before the detach cleared parent_. The engine's root list holds registered
  // objects only, and a move between two parents leaves it alone.
  if (registered_) {
    if (was_root && new_parent) d_->engine->remove_root(this);
    if (!new_parent && !was_root) d_->engine->roots_.push_back(this);
  }
  if (keep_world) {
    if (new_parent) {
      Quat pr = new_parent->rotation();
      Vec3 ps = new_parent->lossy_scale();
      local_rotation_ = (pr.inverse() * wr).normalized();
      Vec3 rel = pr.inverse() * (wp - new_parent->position());
      // With an unrotated parent at x = 10 and scale 2, a world x of 14 becomes (14 - 10) / 2 = 2,
      // and a world scale of 1 becomes 0.5. On an axis where the parent's scale is 0 the offset
      // becomes 0 and the scale keeps its world value.
      local_position_ = {ps.x != 0 ? rel.x / ps.x : 0, ps.y != 0 ? rel.y / ps.y : 0, ps.z != 0 ? rel.z / ps.z : 0};
      local_scale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
    } else {
      local_position_ = wp;
      local_rotation_ = wr;
      local_scale_ = ws;
    }
  }
  mark_world_dirty();
  if (registered_ && !destroyed_) refresh_active(parent_ ? parent_->active_in_hierarchy_ : true);
}

// Walks down one name per level, as in "Door/Handle". Among siblings of the same name the first
// live one is taken, with no return to the others if the rest of the path fails below it. An empty
// path gives this object.
SceneObject* SceneObject::find_child(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (auto* ch : cur->d_->children)
      if (!ch->destroyed_ && ch->d_->name == part) {
        next = ch;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<SceneObject*>(cur);
}

// Starts at the parent, so an object is not its own child; set_parent tests for that case
// separately.
bool SceneObject::is_child_of(const SceneObject& ancestor) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

std::string SceneObject::path() const {
  if (!parent_) return d_->name;
  return parent_->path() + "/" + d_->name;
}

void SceneObject::add_child(SceneObject* child) {
  d_->children.push_back(child);
  child_count_ = static_cast<std::uint32_t>(d_->children.size());
}

void SceneObject::mark_subtree_dirty() {
  world_dirty_ = true;
  for (auto* ch : d_->children) ch->mark_world_dirty();
}

// The early return relies on a dirty object's descendants being dirty too, otherwise a child would
// keep a stale pose after its parent moved.
void SceneObject::update_world() const {
  if (!world_dirty_) return;
  if (parent_) {
    parent_->update_world();
    world_rotation_ = (parent_->world_rotation_ * local_rotation_).normalized();
    world_scale_ = scale(parent_->world_scale_, local_scale_);
    world_position_ = parent_->world_position_ + parent_->world_rotation_ * scale(parent_->world_scale_, local_position_);
  } else {
    world_position_ = local_position_;
    world_rotation_ = local_rotation_;
    world_scale_ = local_scale_;
  }
  world_dirty_ = false;
}

void SceneObject::set_local_rotation(Quat q) {
  local_rotation_ = q.normalized();
  mark_world_dirty();
}
void SceneObject::set_local_scale(Vec3 s) {
  local_scale_ = s;
  mark_world_dirty();
}

Vec3 SceneObject::position() const {
  update_world();
  return world_position_;
}
Quat SceneObject::rotation() const {
  update_world();
  return world_rotation_;
}
Vec3 SceneObject::lossy_scale() const {
  update_world();
  return world_scale_;
}

void SceneObject::set_position(Vec3 p) {
  if (parent_) {
    Vec3 rel = parent_->rotation().inverse() * (p - parent_->position());
    Vec3 ps = parent_->lossy_scale();
    // Undoes update_world's order: offset, rotation, then scale. A zero scale axis puts every
    // local value at the same world place, so 0 is stored instead of dividing.
    local_position_ = {ps.x != 0 ? rel.x / ps.x : 0, ps.y != 0 ? rel.y / ps.y : 0, ps.z != 0 ? rel.z / ps.z : 0};
  } else {
    local_position_ = p;
  }
  mark_world_dirty();
}

void SceneObject::set_rotation(Quat q) {
  local_rotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized();
  mark_world_dirty();
}

void SceneObject::set_position_and_rotation(Vec3 p, Quat q) {
  set_position(p);
  set_rotation(q);
}

void SceneObject::look_at(Vec3 target, Vec3 up) {
  Vec3 d = target - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it was.
  if (d.length_squared() < 1e-12f) return;
  set_rotation(Quat::look_rotation(d, up));
}

Vec3 SceneObject::transform_point(Vec3 local) const {
  update_world();
  return world_position_ + world_rotation_ * scale(world_scale_, local);
}

Vec3 SceneObject::inverse_transform_point(Vec3 world) const {
  update_world();
  Vec3 rel = world_rotation_.inverse() * (world - world_position_);
  Vec3 s = world_scale_;
  return {s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0, s.z != 0 ? rel.z / s.z : 0};
}

Component& SceneObject::add_component(std::unique_ptr<Component> c) {
  Component& ref = *c;
  // The owner and clock are set before the engine is told, so its handler gets a component already
  // tied to both. The pointer must not be null; the returned reference outlives growth of the
  // list, since only the owning pointers move.
  ref.object_ = this;
  ref.time_ = &d_->engine->time();
  d_->components.push_back(std::move(c));
  d_->engine->on_component_added(*this, ref);
  return ref;
}

}  // namespace engine
