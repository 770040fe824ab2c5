#pragma once
// A scene object: name, tag, physics layer, active flag, place in the
// hierarchy, transform and components.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Pool.h"
#include "engine/core/Ref.h"

namespace engine {

class Engine;

class SceneObject : public Referable {
 public:
  SceneObject(Engine& engine, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  // Scene objects come from the engine's size-class pools (engine/core/Pool.h),
  // so the objects of a scene lie side by side in creation order.
  static void* operator new(std::size_t size) { return pool_allocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { pool_free(p, size); }

  Engine& engine() const { return *d_->engine; }
  std::uint64_t id() const { return d_->id; }

  const std::string& name() const { return d_->name; }
  void set_name(std::string n) { d_->name = std::move(n); }
  const std::string& tag() const { return d_->tag; }
  void set_tag(std::string t) { d_->tag = std::move(t); }
  bool compare_tag(std::string_view t) const { return d_->tag == t; }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l; }

  // Active flags: own flag, and own flag with every ancestor's.
  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool on);

  bool keep_alive() const { return keep_alive_; }
  // Keeps this root object (and its children) through scene loads.
  void set_keep_alive(bool on = true) { keep_alive_ = on; }
  bool destroyed() const { return destroyed_; }

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  SceneObject* root();
  const std::vector<SceneObject*>& children() const { return d_->children; }
  std::size_t child_count() const { return d_->children.size(); }
  SceneObject* child(std::size_t i) const { return i < d_->children.size() ? d_->children[i] : nullptr; }
  // Re-parents; keep_world keeps the world placement, otherwise the local one.
  void set_parent(SceneObject* new_parent, bool keep_world = true);
  // A descendant by relative path ("Panel/Button"), active or not.
  SceneObject* find_child(std::string_view path) const;
  bool is_child_of(const SceneObject& ancestor) const;
  // "Canvas/Panel/Button": the names from the root down.
  std::string path() const;

  // Transform, local.
  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  Vec3 local_euler_angles() const { return local_rotation_.to_euler(); }
  void set_local_position(Vec3 p) {
    local_position_ = p;
    mark_world_dirty();
  }
  void set_local_rotation(Quat q);
  void set_local_scale(Vec3 s);
  void set_local_euler_angles(Vec3 e) { set_local_rotation(Quat::euler(e)); }

  // Transform, world.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossy_scale() const;
  Vec3 euler_angles() const { return rotation().to_euler(); }
  void set_position(Vec3 p);
  void set_rotation(Quat q);
  void set_euler_angles(Vec3 e) { set_rotation(Quat::euler(e)); }
  void set_position_and_rotation(Vec3 p, Quat q);
  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  void translate(Vec3 world_delta) { set_position(position() + world_delta); }
  // Turns about its own axes by Euler degrees (local space).
  void rotate(Vec3 euler_degrees) { set_local_rotation(local_rotation_ * Quat::euler(euler_degrees)); }
  void look_at(Vec3 target, Vec3 up = Vec3::up());
  Vec3 transform_point(Vec3 local) const;
  Vec3 inverse_transform_point(Vec3 world) const;
  Vec3 transform_direction(Vec3 local) const { return rotation() * local; }
  Vec3 inverse_transform_direction(Vec3 world) const { return rotation().inverse() * world; }
  // Bumped on every change of this object's world placement, so systems
  // that mirror transforms can tell what moved.
  std::uint64_t transform_version() const { return transform_version_; }

  // Components.
  const std::vector<std::unique_ptr<Component>>& components() const { return d_->components; }
  template <class T>
  T* get() const {
    for (auto& c : d_->components)
      if (!c->destroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_all() const {
    std::vector<T*> out;
    for (auto& c : d_->components)
      if (!c->destroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Searches this object and its descendants (inactive ones too when asked).
  template <class T>
  T* get_in_children(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (auto* t = get<T>()) return t;
    for (auto* ch : d_->children)
      if (auto* t = ch->get_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  void get_all_in_children(std::vector<T*>& out, bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (auto& c : d_->components)
      if (!c->destroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* ch : d_->children) ch->get_all_in_children<T>(out, include_inactive);
  }
  template <class T>
  T* get_in_parent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->get<T>()) return t;
    return nullptr;
  }
  // Adds a component made in code; it is set up like one loaded from a scene.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    add_component(std::move(c));
    return ref;
  }
  Component& add_component(std::unique_ptr<Component> c);

 private:
  friend class Engine;
  friend class Component;
  // Inline for the common case of a moving leaf whose world placement is
  // already marked stale; the rest goes through mark_subtree_dirty.
  void mark_world_dirty() {
    ++transform_version_;
    if (world_dirty_ && child_count_ == 0) return;
    mark_subtree_dirty();
  }
  void mark_subtree_dirty();
  void update_world() const;
  void refresh_active(bool parent_active);
  void detach_from_parent();
  void add_child(SceneObject* child);

  // What the frame does not touch lives out of line, in the object's
  // details, so that the object itself is 128 bytes: the objects of a scene
  // lie side by side at half the stride, and the hot data of each is in its
  // first cache line.
  struct Details {
    Details(Engine& e, std::uint64_t i, std::string n) : engine(&e), id(i), name(std::move(n)) {}
    Engine* engine;
    std::uint64_t id;
    std::string name;
    std::string tag = "Untagged";
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
  };

  // First cache line (pool slots of this size start on one): the flags, the
  // local position, the child count, the version and the parent, which is
  // what a move reads and writes; the rest of the transform follows.
  mutable bool world_dirty_ = true;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;  // becomes true once the engine activates it
  bool keep_alive_ = false;
  bool destroyed_ = false;
  bool registered_ = false;  // the engine has taken it into its lists
  int layer_ = 0;
  Vec3 local_position_{};
  std::uint64_t transform_version_ = 0;
  SceneObject* parent_ = nullptr;
  std::unique_ptr<Details> d_;
  std::uint32_t child_count_ = 0;  // d_->children.size(), read by every move
  Vec3 local_scale_{1, 1, 1};
  Quat local_rotation_{};
  mutable Vec3 world_position_{};
  mutable Quat world_rotation_{};
  mutable Vec3 world_scale_{1, 1, 1};
};

}  // namespace engine
