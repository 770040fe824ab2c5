#pragma once
// The reflection registry. Every component and behaviour class describes, in
// one static `describe` function beside its declaration, the fields that
// scenes set, the state that scripts and tests may read, its named
// operations and its class-wide records:
//
//   static void describe(engine::Describe<Door>& d) {
//     d.NS_FIELD(speed)
//      .NS_STATE(isOpen)
//      .NS_OP(Open)
//      .NS_RECORD(Opened);
//   }
//
// Scene files, button bindings, animation events, delayed calls and session
// scripts all reach game code through this registry.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/input/Key.h"

namespace engine {

class SceneObject;
class Registry;

// The unqualified name of a class as the compiler spells it
// ("FirstPersonController", "Collider" for engine::Collider): what a
// registration's name is checked against.
template <class T>
constexpr std::string_view type_name() {
  std::string_view p = __PRETTY_FUNCTION__;  // "... [with T = Name; ...]" (GCC), "... [T = Name]" (Clang)
  const std::size_t from = p.find("T = ") + 4;
  std::string_view name = p.substr(from, p.find_first_of(";]", from) - from);
  if (const std::size_t colons = name.rfind("::"); colons != std::string_view::npos) name.remove_prefix(colons + 2);
  return name;
}

enum class FieldKind : std::uint8_t {
  Bool, Int, Float, String, Vec2, Vec3, Color, Quat, Key, LayerMask, Object, Component, List, Map
};

struct FieldType;

// One key of a map-valued field ({target: Counter, op: Open}). A member
// without a type takes any plain value (number, bool, text or list).
struct MapMember {
  const char* name;
  const FieldType* type = nullptr;
  bool required = false;
};

struct FieldType {
  FieldKind kind = FieldKind::Float;
  const FieldType* element = nullptr;                // the element type of a list
  const std::type_info* component = nullptr;         // the class a component reference needs
  Component* (*cast)(Component*) = nullptr;          // the component as that class, or null
  // A map's keys. A map value is a list of [key, value] pairs in file order.
  const std::vector<MapMember>* members = nullptr;
  // Further checks of a converted text or map value; an empty answer means
  // it is fine, otherwise what is wrong (reported with the file and line).
  std::string (*check)(const Value&) = nullptr;
  // The numbers a whole-number or number field holds: its C++ type's range.
  double min = 0, max = 0;
  // Whether the field's C++ type holds the number (finite, within min..max;
  // a whole number's fraction is dropped, as a conversion does).
  bool holds(double d) const {
    if (kind == FieldKind::Int) return d > min - 1 && d < max + 1;
    return d >= min && d <= max;
  }
  // "float", "scene object", "list of AudioSource", ...
  std::string describe(const Registry* registry = nullptr) const;
};

// How a C++ field type maps to a FieldType and to and from a Value.
template <class T, class Enable = void>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
  static const FieldType& type() { static const FieldType t{FieldKind::Bool}; return t; }
  static bool set(bool& f, const Value& v) {
    if (auto* b = v.get_if<bool>()) { f = *b; return true; }
    if (auto* d = v.get_if<double>(); d && !std::isnan(*d)) { f = *d != 0; return true; }
    return false;
  }
  static Value get(const bool& f) { return Value(f); }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>>> {
  using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
  static const FieldType& type() {
    static const FieldType t = [] {
      FieldType f{std::is_same_v<T, Key> ? FieldKind::Key : FieldKind::Int};
      f.min = double(std::numeric_limits<Number>::min());
      f.max = std::is_same_v<T, Key> ? double(k_key_count - 1) : double(std::numeric_limits<Number>::max());
      return f;
    }();
    return t;
  }
  static bool set(T& f, const Value& v) {
    if constexpr (std::is_same_v<T, Key>) {
      if (auto* s = v.get_if<std::string>()) {
        auto k = key_from_name(*s);
        if (!k) return false;
        f = *k;
        return true;
      }
    }
    if (auto* d = v.get_if<double>()) {
      // Past the type's range a conversion is undefined (9e18 into an int
      // "wraps", 1e400 is anything): refused instead.
      const double low = std::is_same_v<T, Key> ? 0.0 : double(std::numeric_limits<Number>::min());
      if (!(*d > low - 1 && *d < type().max + 1)) return false;
      f = static_cast<T>(static_cast<Number>(*d));
      return true;
    }
    if (auto* b = v.get_if<bool>()) { f = static_cast<T>(*b ? 1 : 0); return true; }
    return false;
  }
  static Value get(const T& f) {
    if constexpr (std::is_same_v<T, Key>) return Value(std::string(key_name(f)));
    else return Value(static_cast<double>(f));
  }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static const FieldType& type() {
    static const FieldType t = [] {
      FieldType f{FieldKind::Float};
      f.min = -double(std::numeric_limits<T>::max());
      f.max = double(std::numeric_limits<T>::max());
      return f;
    }();
    return t;
  }
  static bool set(T& f, const Value& v) {
    if (auto* d = v.get_if<double>()) {
      if (!type().holds(*d)) return false;  // not a number, infinite, or past what T holds (1e39 into a float)
      f = static_cast<T>(*d);
      return true;
    }
    if (auto* b = v.get_if<bool>()) { f = *b ? 1 : 0; return true; }
    return false;
  }
  static Value get(const T& f) { return Value(static_cast<double>(f)); }
};

template <>
struct FieldTraits<std::string> {
  static const FieldType& type() { static const FieldType t{FieldKind::String}; return t; }
  static bool set(std::string& f, const Value& v) {
    if (auto* s = v.get_if<std::string>()) { f = *s; return true; }
    return false;
  }
  static Value get(const std::string& f) { return Value(f); }
};

template <>
struct FieldTraits<Vec3> {
  static const FieldType& type() { static const FieldType t{FieldKind::Vec3}; return t; }
  static bool set(Vec3& f, const Value& v) {
    if (auto* p = v.get_if<Vec3>(); p && std::isfinite(p->x) && std::isfinite(p->y) && std::isfinite(p->z)) {
      f = *p;
      return true;
    }
    return false;
  }
  static Value get(const Vec3& f) { return Value(f); }
};

template <>
struct FieldTraits<Vec2> {
  static const FieldType& type() { static const FieldType t{FieldKind::Vec2}; return t; }
  static bool set(Vec2& f, const Value& v) {
    if (auto* p = v.get_if<Vec3>(); p && std::isfinite(p->x) && std::isfinite(p->y)) {
      f = {p->x, p->y};
      return true;
    }
    return false;
  }
  static Value get(const Vec2& f) { return Value(f); }
};

template <>
struct FieldTraits<Color> {
  static const FieldType& type() { static const FieldType t{FieldKind::Color}; return t; }
  static bool set(Color& f, const Value& v) {
    if (auto* c = v.get_if<Color>(); c && std::isfinite(c->r) && std::isfinite(c->g) && std::isfinite(c->b) &&
                                        std::isfinite(c->a)) {
      f = *c;
      return true;
    }
    return false;
  }
  static Value get(const Color& f) { return Value(f); }
};

template <>
struct FieldTraits<Quat> {
  static const FieldType& type() { static const FieldType t{FieldKind::Quat}; return t; }
  static bool set(Quat& f, const Value& v) {
    if (auto* q = v.get_if<Quat>(); q && std::isfinite(q->x) && std::isfinite(q->y) && std::isfinite(q->z) &&
                                       std::isfinite(q->w)) {
      f = *q;
      return true;
    }
    if (auto* e = v.get_if<Vec3>(); e && std::isfinite(e->x) && std::isfinite(e->y) && std::isfinite(e->z)) {
      f = Quat::euler(*e);
      return true;
    }
    return false;
  }
  static Value get(const Quat& f) { return Value(f); }
};

template <>
struct FieldTraits<LayerMask> {
  static const FieldType& type() { static const FieldType t{FieldKind::LayerMask}; return t; }
  static bool set(LayerMask& f, const Value& v) {
    if (auto* d = v.get_if<double>()) {
      if (!(*d >= 0 && *d <= double(0xFFFFFFFFu))) return false;
      f.bits = static_cast<std::uint32_t>(*d);
      return true;
    }
    if (auto* l = v.get_if<ValueList>()) {
      LayerMask m;
      for (auto& e : *l) {
        auto* d = e.get_if<double>();
        if (!d || *d < 0 || *d > 31) return false;
        m.bits |= 1u << static_cast<int>(*d);
      }
      f = m;
      return true;
    }
    return false;
  }
  static Value get(const LayerMask& f) { return Value(static_cast<double>(f.bits)); }
};

// References to objects and components are held as Ref<T>, which reads null
// once its target is destroyed. A raw pointer field cannot be registered.
template <>
struct FieldTraits<Ref<SceneObject>> {
  static const FieldType& type() { static const FieldType t{FieldKind::Object}; return t; }
  static bool set(Ref<SceneObject>& f, const Value& v) {
    if (auto* o = v.get_if<SceneObject*>()) { f = *o; return true; }
    if (v.is_none()) { f = nullptr; return true; }
    return false;
  }
  static Value get(const Ref<SceneObject>& f) { return Value(f.get()); }
};

template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static Component* cast(Component* c) { return dynamic_cast<T*>(c); }
  static const FieldType& type() {
    static const FieldType t{FieldKind::Component, nullptr, &typeid(T), &cast};
    return t;
  }
  static bool set(Ref<T>& f, const Value& v) {
    if (v.is_none()) { f = nullptr; return true; }
    if (auto* c = v.get_if<Component*>()) {
      if (!*c) { f = nullptr; return true; }
      if (auto* t = dynamic_cast<T*>(*c)) { f = t; return true; }
    }
    return false;
  }
  static Value get(const Ref<T>& f) { return Value(static_cast<Component*>(f.get())); }
};

template <class T>
struct FieldTraits<T*> {
  static_assert(sizeof(T) == 0,
                "a field that refers to an object or component is an engine::Ref<T>, not a raw pointer");
};

template <class E>
struct FieldTraits<std::vector<E>> {
  static const FieldType& type() {
    static const FieldType t{FieldKind::List, &FieldTraits<E>::type()};
    return t;
  }
  static bool set(std::vector<E>& f, const Value& v) {
    auto* l = v.get_if<ValueList>();
    if (!l) return false;
    std::vector<E> out(l->size());
    for (std::size_t i = 0; i < l->size(); ++i)
      if (!set_element(out[i], (*l)[i])) return false;
    f = std::move(out);
    return true;
  }
  static Value get(const std::vector<E>& f) {
    ValueList l;
    l.reserve(f.size());
    for (auto& e : f) l.push_back(FieldTraits<E>::get(e));
    return Value(std::move(l));
  }

 private:
  template <class X>
  static bool set_element(X& x, const Value& v) { return FieldTraits<X>::set(x, v); }
  static bool set_element(std::vector<bool>::reference x, const Value& v) {
    bool b = false;
    if (!FieldTraits<bool>::set(b, v)) return false;
    x = b;
    return true;
  }
};

struct FieldInfo {
  std::string name;
  FieldType type;
  bool scene = true;  // scenes may set it; state fields are read and written by scripts only
  bool required = false;  // a scene that places the class must set it (checked at load)
  std::function<bool(Component&, const Value&)> set;
  std::function<Value(const Component&)> get;
};

enum class ArgKind : std::uint8_t { None, Number, Bool, String };

struct OpInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  // The numbers a Number argument's C++ type holds.
  double arg_min = 0, arg_max = 0;
  std::function<void(Component&, const Value&)> call;
  // A button that calls it takes the player out of the scene: to another
  // scene or a menu, or out of the game (the monkey leaves it alone unless asked).
  bool leads_out = false;
};

// A number as an operation's float or int argument: within what the type
// holds (a value past it is brought to the nearest end, not a number is 0),
// so that no caller's number makes the conversion undefined.
template <class N>
N op_number(const Value& v) {
  const double d = v.number();
  if (std::isnan(d)) return N(0);
  return static_cast<N>(std::clamp(d, -double(std::numeric_limits<N>::max()), double(std::numeric_limits<N>::max())));
}

// A class-wide field ("FirstPersonController.SpeedM").
struct RecordInfo {
  std::string name;
  FieldType type;
  std::function<bool(const Value&)> set;
  std::function<Value()> get;
};

// A class-wide operation ("SaveLoadG.SaveData").
struct StaticOpInfo {
  std::string name;
  std::function<void()> call;
};

namespace hooks {
enum : std::uint32_t {
  FirstFrame = 1u << 0,
  Frame = 1u << 1,
  AfterFrame = 1u << 2,
  DrawOverlay = 1u << 3,
  // Hooks that wait for the player: a collider entering a trigger volume,
  // a pointer press on the object (the reach check looks for these).
  TriggerEnter = 1u << 4,
  TriggerExit = 1u << 5,
  PointerDown = 1u << 6,
  PointerUp = 1u << 7,
};
}

struct ClassInfo {
  std::string name;
  std::string scene_key;  // key in scene files for engine components ("collider"); empty for behaviours
  const std::type_info* type = nullptr;
  bool is_behaviour = false;
  bool for_tests = false;      // a probe of the test fixtures, placed in no shipped scene
  const ClassInfo* base = nullptr;  // the registered base whose fields it took over (Describe::base)
  int order = 0;               // execution order; lower runs first within a phase
  std::uint32_t hook_mask = 0; // which frame hooks the class overrides
  std::function<std::unique_ptr<Component>()> create;
  Component* (*cast)(Component*) = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  // Names the class looks up at run time, checked by `nightshift validate`
  // in every scene that holds the class.
  std::vector<std::string> looks_up_objects;
  std::vector<std::string> looks_up_tags;
  std::vector<std::string> spawns_templates;
  // Scenes the class loads by name, checked by `nightshift validate`.
  std::vector<std::string> loads_scenes;

  const FieldInfo* field(std::string_view n) const;
  const OpInfo* op(std::string_view n) const;
  bool is_instance(Component* c) const { return c && cast && cast(c); }
};

template <class T>
class Describe {
 public:
  using type = T;
  Describe(Registry& r, ClassInfo& info) : registry_(r), info_(info) {}

  // Marks the field registered last as one that every scene must set.
  Describe& required() {
    if (!info_.fields.empty()) info_.fields.back().required = true;
    return *this;
  }

  // Marks the operation registered last as one that takes the player out of
  // the scene (another scene, a menu, quitting) when a button calls it.
  Describe& leads_out() {
    if (!info_.ops.empty()) info_.ops.back().leads_out = true;
    return *this;
  }

  // A field that scenes set (and scripts read and write).
  template <class M, class C>
  Describe& field(const char* name, M C::*member) { return add_field(name, member, true); }
  // State kept by the behaviour that scripts and tests may read and write.
  template <class M, class C>
  Describe& state(const char* name, M C::*member) { return add_field(name, member, false); }
  // A field with its own setter and getter (for shorthand forms in scenes).
  template <class M>
  Describe& field_fn(const char* name, std::function<void(T&, const M&)> setter,
                     std::function<M(const T&)> getter = nullptr, bool scene = true) {
    FieldInfo f;
    f.name = name;
    f.type = FieldTraits<M>::type();
    f.scene = scene;
    f.set = [setter](Component& c, const Value& v) {
      M m{};
      if (!FieldTraits<M>::set(m, v)) return false;
      setter(static_cast<T&>(c), m);
      return true;
    };
    f.get = [getter](const Component& c) {
      return getter ? FieldTraits<M>::get(getter(static_cast<const T&>(c))) : Value();
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // Named operations: no argument, or one number, bool or string.
  template <class C>
  Describe& op(const char* name, void (C::*fn)()) {
    return add_op(name, ArgKind::None, [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); });
  }
  template <class C>
  Describe& op(const char* name, void (C::*fn)(float)) {
    return add_op(name, ArgKind::Number, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(op_number<float>(v)); },
                  -double(std::numeric_limits<float>::max()), double(std::numeric_limits<float>::max()));
  }
  template <class C>
  Describe& op(const char* name, void (C::*fn)(int)) {
    return add_op(name, ArgKind::Number, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(op_number<int>(v)); },
                  double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
  }
  template <class C>
  Describe& op(const char* name, void (C::*fn)(bool)) {
    return add_op(name, ArgKind::Bool, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(v.truthy()); });
  }
  template <class C>
  Describe& op(const char* name, void (C::*fn)(const std::string&)) {
    return add_op(name, ArgKind::String, [fn](Component& c, const Value& v) {
      auto* s = v.get_if<std::string>();
      (static_cast<T&>(c).*fn)(s ? *s : v.to_string());
    });
  }
  template <class C>
  Describe& op(const char* name, void (C::*fn)(std::string)) {
    return add_op(name, ArgKind::String, [fn](Component& c, const Value& v) {
      auto* s = v.get_if<std::string>();
      (static_cast<T&>(c).*fn)(s ? *s : v.to_string());
    });
  }

  // A class-wide field with its default; reset to it when a new run starts.
  template <class M, class D>
  Describe& record(const char* name, M* ptr, D def) {
    return record_fn<M>(name, ptr, [ptr, def] { *ptr = static_cast<M>(def); });
  }
  // A class-wide field whose default is its own initialiser: the value it
  // holds when the class is first registered, before any run has changed it.
  template <auto Ptr>
  Describe& record_init(const char* name) {
    using M = std::remove_pointer_t<decltype(Ptr)>;
    static const M initial = *Ptr;
    return record_fn<M>(name, Ptr, [] { *Ptr = initial; });
  }
  // A class-wide field whose reset is given as a function.
  template <class M>
  Describe& record_fn(const char* name, M* ptr, std::function<void()> reset);
  // A reset for class-wide state that scripts do not read.
  Describe& on_reset(std::function<void()> reset);
  // A class-wide operation, named "Class.Name".
  Describe& static_op(const char* name, void (*fn)());
  // A scene object the class finds by name at run time.
  Describe& looks_up(const char* object_name) { info_.looks_up_objects.push_back(object_name); return *this; }
  // A tag the class finds objects by at run time.
  Describe& looks_up_tag(const char* tag) { info_.looks_up_tags.push_back(tag); return *this; }
  // A scene the class loads by name.
  Describe& loads(const char* scene_name) { info_.loads_scenes.push_back(scene_name); return *this; }
  // A resource template the class spawns.
  Describe& spawns(const char* template_path) { info_.spawns_templates.push_back(template_path); return *this; }
  // Execution order within each frame phase (lower first; default 0).
  Describe& order(int o) { info_.order = o; return *this; }
  // The scene-file key of an engine component ("collider", "camera").
  Describe& scene_key(const char* key) { info_.scene_key = key; return *this; }
  // Takes over the fields and operations of a registered base class.
  template <class B>
  Describe& base();

 private:
  template <class M, class C>
  Describe& add_field(const char* name, M C::*member, bool scene) {
    static_assert(std::is_base_of_v<C, T>, "member of another class");
    FieldInfo f;
    f.name = name;
    f.type = FieldTraits<M>::type();
    f.scene = scene;
    f.set = [member](Component& c, const Value& v) { return FieldTraits<M>::set(static_cast<T&>(c).*member, v); };
    f.get = [member](const Component& c) { return FieldTraits<M>::get(static_cast<const T&>(c).*member); };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  Describe& add_op(const char* name, ArgKind arg, std::function<void(Component&, const Value&)> call,
                   double arg_min = 0, double arg_max = 0) {
    info_.ops.push_back(OpInfo{name, arg, arg_min, arg_max, std::move(call)});
    return *this;
  }

  Registry& registry_;
  ClassInfo& info_;
};

class Registry {
 public:
  Registry() = default;
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // Registers T under `name`, its class name as scenes and scripts write
  // it, by calling T::describe. The name must be the class's own (checked
  // against the compiler's spelling), so a registration cannot drift from
  // the class it names.
  template <class T>
  ClassInfo& add(std::string_view name) {
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    auto info = std::make_unique<ClassInfo>();
    ClassInfo& ref = *info;
    if (name != type_name<T>())
      throw std::logic_error("class " + std::string(type_name<T>()) + " registered as \"" + std::string(name) +
                             "\": a class is registered under its own name");
    ref.name = std::string(name);
    ref.type = &typeid(T);
    ref.is_behaviour = std::is_base_of_v<Behaviour, T>;
    ref.cast = &FieldTraits<Ref<T>>::cast;
    if constexpr (std::is_default_constructible_v<T>) ref.create = [] { return std::make_unique<T>(); };
    if constexpr (std::is_base_of_v<Behaviour, T>) ref.hook_mask = hook_mask_of<T>();
    current_class_ = ref.name;
    Describe<T> d(*this, ref);
    T::describe(d);
    current_class_.clear();
    insert(std::move(info));
    return ref;
  }

  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* find_scene_key(std::string_view key) const;
  const ClassInfo* find(const std::type_info& t) const;
  template <class T>
  const ClassInfo* of() const { return find(typeid(T)); }
  const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }

  const RecordInfo* record(std::string_view name) const;
  const StaticOpInfo* static_op(std::string_view name) const;
  const std::vector<RecordInfo>& records() const { return records_; }
  // Puts every class-wide record back to its defaults: a new application run.
  void reset_records() const;

  // Makes a component of a registered class, tagged with its info.
  std::unique_ptr<Component> create(const ClassInfo& info) const;
  // Tags a component made in code with its class info (null if unregistered).
  const ClassInfo* attach_info(Component& c) const;

  // Used by Describe.
  void add_record(RecordInfo r, std::function<void()> reset);
  void add_reset(std::function<void()> reset) { resets_.push_back(std::move(reset)); }
  void add_static_op(StaticOpInfo op) { static_ops_.push_back(std::move(op)); }
  const std::string& current_class() const { return current_class_; }

 private:
  template <class T>
  static std::uint32_t hook_mask_of() {
    std::uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::on_first_frame), void (Behaviour::*)()>) m |= hooks::FirstFrame;
    if constexpr (!std::is_same_v<decltype(&T::on_frame), void (Behaviour::*)()>) m |= hooks::Frame;
    if constexpr (!std::is_same_v<decltype(&T::on_after_frame), void (Behaviour::*)()>) m |= hooks::AfterFrame;
    if constexpr (!std::is_same_v<decltype(&T::on_draw_overlay), void (Behaviour::*)()>) m |= hooks::DrawOverlay;
    if constexpr (!std::is_same_v<decltype(&T::on_trigger_enter), void (Behaviour::*)(Collider&)>) m |= hooks::TriggerEnter;
    if constexpr (!std::is_same_v<decltype(&T::on_trigger_exit), void (Behaviour::*)(Collider&)>) m |= hooks::TriggerExit;
    if constexpr (!std::is_same_v<decltype(&T::on_pointer_down), void (Behaviour::*)()>) m |= hooks::PointerDown;
    if constexpr (!std::is_same_v<decltype(&T::on_pointer_up), void (Behaviour::*)()>) m |= hooks::PointerUp;
    return m;
  }
  void insert(std::unique_ptr<ClassInfo> info);

  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::unordered_map<std::string, ClassInfo*> by_name_;
  std::unordered_map<std::string, ClassInfo*> by_key_;
  std::unordered_map<std::type_index, ClassInfo*> by_type_;
  std::vector<RecordInfo> records_;
  std::vector<StaticOpInfo> static_ops_;
  std::vector<std::function<void()>> resets_;
  std::string current_class_;
};

template <class T>
template <class M>
Describe<T>& Describe<T>::record_fn(const char* name, M* ptr, std::function<void()> reset) {
  RecordInfo r;
  r.name = registry_.current_class() + "." + name;
  r.type = FieldTraits<M>::type();
  r.set = [ptr](const Value& v) { return FieldTraits<M>::set(*ptr, v); };
  r.get = [ptr] { return FieldTraits<M>::get(*ptr); };
  registry_.add_record(std::move(r), std::move(reset));
  return *this;
}

template <class T>
Describe<T>& Describe<T>::on_reset(std::function<void()> reset) {
  registry_.add_reset(std::move(reset));
  return *this;
}

template <class T>
Describe<T>& Describe<T>::static_op(const char* name, void (*fn)()) {
  registry_.add_static_op(StaticOpInfo{registry_.current_class() + "." + name, fn});
  return *this;
}

template <class T>
template <class B>
Describe<T>& Describe<T>::base() {
  static_assert(std::is_base_of_v<B, T>, "not a base class");
  const ClassInfo* b = registry_.of<B>();
  if (!b) throw std::logic_error("base class registered after " + info_.name);
  info_.base = b;
  for (auto& f : b->fields) info_.fields.push_back(f);
  for (auto& o : b->ops) info_.ops.push_back(o);
  if (b->order != 0 && info_.order == 0) info_.order = b->order;
  return *this;
}

}  // namespace engine

// Registration that says each name once: the registered name is the
// member's own. `describe` names its parameter `d`:
//
//   static void describe(engine::Describe<Lamp>& d) {
//     d.NS_FIELD(blinkSeconds).NS_FIELD(bulb).required()
//      .NS_STATE(blinks)
//      .NS_OP(Blink)
//      .NS_RECORD(Broken);
//   }
//
// NS_RECORD takes the record's initialiser as its default. A class is
// registered under its own name with `registry.add<Class>("Class")`.
#define NS_MEMBER_OF_D(member) &std::remove_reference_t<decltype(d)>::type::member
#define NS_FIELD(member) field(#member, NS_MEMBER_OF_D(member))
#define NS_STATE(member) state(#member, NS_MEMBER_OF_D(member))
#define NS_OP(member) op(#member, NS_MEMBER_OF_D(member))
#define NS_STATIC_OP(member) static_op(#member, NS_MEMBER_OF_D(member))
#define NS_RECORD(member) record_init<NS_MEMBER_OF_D(member)>(#member)

