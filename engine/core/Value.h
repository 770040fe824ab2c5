#pragma once
// A dynamically typed value: what scene files, session scripts and the
// reflection registry pass around when they read or write a field by name.
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class Component;

// An object path as written in a scene file, before it is resolved.
struct RefPath {
  std::string path;
  int line = 0;
  bool operator==(const RefPath&) const = default;
};

class Value;
using ValueList = std::vector<Value>;

class Value {
 public:
  using Storage = std::variant<std::monostate, bool, double, std::string, Vec3, Color, Quat, RefPath,
                               SceneObject*, Component*, ValueList>;
  Value() = default;
  Value(bool b) : v_(b) {}
  Value(int i) : v_(static_cast<double>(i)) {}
  Value(float f) : v_(static_cast<double>(f)) {}
  Value(double d) : v_(d) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(Vec3 v) : v_(v) {}
  Value(Vec2 v) : v_(Vec3{v.x, v.y, 0}) {}
  Value(Color c) : v_(c) {}
  Value(Quat q) : v_(q) {}
  Value(RefPath r) : v_(std::move(r)) {}
  Value(SceneObject* o) : v_(o) {}
  Value(Component* c) : v_(c) {}
  Value(ValueList l) : v_(std::move(l)) {}

  template <class T>
  bool is() const { return std::holds_alternative<T>(v_); }
  template <class T>
  const T& as() const { return std::get<T>(v_); }
  template <class T>
  const T* get_if() const { return std::get_if<T>(&v_); }
  bool is_none() const { return is<std::monostate>(); }
  const Storage& storage() const { return v_; }
  bool operator==(const Value& o) const;

  double number() const;      // bool and number as a number, 0 otherwise
  bool truthy() const;        // bool, non-zero number, non-empty string, non-null reference
  // A readable form for messages and logs: 1, true, "text", [1, 2, 3], #ff0000ff, Canvas/Panel.
  std::string to_string() const;

 private:
  Storage v_;
};

// Loose equality for scripts and tests: numbers within `tolerance`,
// vectors per component, strings exactly, references by identity.
bool values_equal(const Value& a, const Value& b, double tolerance = 1e-4);

}  // namespace engine
