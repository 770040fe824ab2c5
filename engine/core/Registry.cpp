/*
 * Holds the descriptions of component classes, records and static operations, and looks them up by
 * name, scene key or C++ type. Classes enter through insert, which fills the indexes that the find
 * methods read; a lookup that matches nothing returns null. Components get their ClassInfo either
 * when create makes them or later through attach_info.
 */
#include "engine/core/Registry.h"

#include <stdexcept>

namespace engine {

std::string FieldType::describe(const Registry* registry) const {
  switch (kind) {
    case FieldKind::Bool: return "bool (true or false)";
    case FieldKind::Int: return "whole number";
    case FieldKind::Float: return "number";
    case FieldKind::String: return "text";
    case FieldKind::Vec2: return "vector [x, y]";
    case FieldKind::Vec3: return "vector [x, y, z]";
    case FieldKind::Color: return "colour \"#rrggbb\" or [r, g, b, a]";
    case FieldKind::Quat: return "rotation in Euler degrees [x, y, z]";
    case FieldKind::Key: return "key name (Space, LeftShift, T, Mouse0, ...)";
    case FieldKind::LayerMask: return "layer mask (a list of layers 0..31)";
    case FieldKind::Object: return "reference to a scene object (a path)";
    case FieldKind::Component: {
      std::string n = "component";
      // Without a registry, or for a class it does not know, the text keeps the word "component";
      // a class registered as Door reads "reference to a Door (an object path, optionally
      // path#Door)".
      if (registry && component)
        if (auto* ci = registry->find(*component)) n = ci->name;
      return "reference to a " + n + " (an object path, optionally path#" + n + ")";
    }
    // Recurses into the element type, so a list of lists of numbers reads "list of list of
    // number".
    case FieldKind::List: return "list of " + (element ? element->describe(registry) : std::string("values"));
    case FieldKind::Map: {
      std::string keys;
      if (members)
        for (auto& m : *members) keys += (keys.empty() ? "" : ", ") + std::string(m.name);
      return "map {" + keys + "}";
    }
  }
  return "value";
}

const FieldInfo* ClassInfo::field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OpInfo* ClassInfo::op(std::string_view n) const {
  for (auto& o : ops)
    if (o.name == n) return &o;
  return nullptr;
}

void Registry::insert(std::unique_ptr<ClassInfo> info) {
  // Only the name is checked for duplicates, and before anything is stored, so a refused class
  // leaves the indexes as they were.
  if (by_name_.count(info->name)) throw std::logic_error("class registered twice: " + info->name);
  by_name_[info->name] = info.get();
  if (!info->scene_key.empty()) by_key_[info->scene_key] = info.get();
  by_type_[std::type_index(*info->type)] = info.get();
  // Ownership moves last, since the lines above still read `info`. The indexes hold raw pointers,
  // which stay valid because moving a unique_ptr does not move the ClassInfo.
  classes_.push_back(std::move(info));
}

const ClassInfo* Registry::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::find_scene_key(std::string_view key) const {
  auto it = by_key_.find(std::string(key));
  return it == by_key_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::find(const std::type_info& t) const {
  auto it = by_type_.find(std::type_index(t));
  return it == by_type_.end() ? nullptr : it->second;
}

const RecordInfo* Registry::record(std::string_view name) const {
  for (auto& r : records_)
    if (r.name == name) return &r;
  return nullptr;
}

const StaticOpInfo* Registry::static_op(std::string_view name) const {
  for (auto& o : static_ops_)
    if (o.name == name) return &o;
  return nullptr;
}

void Registry::add_record(RecordInfo r, std::function<void()> reset) {
  records_.push_back(std::move(r));
  resets_.push_back(std::move(reset));
}

void Registry::reset_records() const {
  // Runs in the order of registration. Each reset is called untested, so add_record must be given
  // a callable one: an empty std::function throws.
  for (auto& r : resets_) r();
}

std::unique_ptr<Component> Registry::create(const ClassInfo& info) const {
  if (!info.create) throw std::logic_error(info.name + " cannot be made from a scene file");
  auto c = info.create();
  // The component keeps this address, so `info` has to outlive it.
  c->info_ = &info;
  return c;
}

const ClassInfo* Registry::attach_info(Component& c) const {
  // Looked up by type once and then remembered; an unregistered type leaves info_ null, so the
  // next call searches again.
  if (!c.info_) c.info_ = find(typeid(c));
  return c.info_;
}

}  // namespace engine
