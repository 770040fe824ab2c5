/*
 * Compares dynamic values and turns them into numbers, truth values and text by asking which
 * alternative the variant holds. Lists are printed and compared item by item through recursion;
 * operator== is exact, while values_equal adds a tolerance and a few matches across types. No
 * Value is changed here, but printing a reference or matching it against a string follows a plain
 * pointer, so the object or component must still be alive.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace engine {

bool Value::operator==(const Value& o) const { return v_ == o.v_; }

// A string is not parsed: "5" gives 0, as do vectors, lists and references.
double Value::number() const {
  if (auto* d = get_if<double>()) return *d;
  if (auto* b = get_if<bool>()) return *b ? 1 : 0;
  return 0;
}

bool Value::truthy() const {
  if (auto* b = get_if<bool>()) return *b;
  if (auto* d = get_if<double>()) return *d != 0;
  if (auto* s = get_if<std::string>()) return !s->empty();
  if (auto* o = get_if<SceneObject*>()) return *o != nullptr;
  if (auto* c = get_if<Component*>()) return *c != nullptr;
  // Vectors, colours, rotations, lists, a RefPath and none all end here, so even a non-empty list
  // is false.
  return false;
}

namespace {
std::string num(double d) {
  char buf[64];
  // Whole numbers print all their digits, 1234567 rather than the 1.23457e+06 that %g would give;
  // others get six significant digits.
  if (std::fabs(d - std::round(d)) < 1e-9 && std::fabs(d) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", d);
  else
    std::snprintf(buf, sizeof buf, "%g", d);
  return buf;
}
}  // namespace

std::string Value::to_string() const {
  struct V {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(double d) const { return num(d); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(Vec3 v) const { return "[" + num(v.x) + ", " + num(v.y) + ", " + num(v.z) + "]"; }
    std::string operator()(Color c) const {
      char buf[16];
      // Clamping first keeps each channel to two hex digits, so the text and its terminator fit
      // buf: 0.5 becomes 127.5, rounds to 128 and prints as 80.
      auto b = [](float f) { return static_cast<unsigned>(std::lround(clamp01(f) * 255)); };
      std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(c.a));
      return buf;
    }
    std::string operator()(Quat q) const {
      Vec3 e = q.to_euler();
      return "euler[" + num(e.x) + ", " + num(e.y) + ", " + num(e.z) + "]";
    }
    std::string operator()(const RefPath& r) const { return r.path; }
    std::string operator()(SceneObject* o) const { return o ? o->path() : "none"; }
    std::string operator()(Component* c) const {
      if (!c) return "none";
      return c->object().path() + "#" + (c->info() ? c->info()->name : std::string("component"));
    }
    std::string operator()(const ValueList& l) const {
      std::string s = "[";
      for (std::size_t i = 0; i < l.size(); ++i) s += (i ? ", " : "") + l[i].to_string();
      return s + "]";
    }
  };
  return std::visit(V{}, storage());
}

// The arguments are not interchangeable: a rotation or reference in a can match Euler angles, a
// path or none in b, but not the other way round.
bool values_equal(const Value& a, const Value& b, double tol) {
  if ((a.is<double>() || a.is<bool>()) && (b.is<double>() || b.is<bool>()))
    return std::fabs(a.number() - b.number()) <= tol;
  auto close = [tol](float x, float y) { return std::fabs(double(x) - double(y)) <= tol; };
  if (auto* va = a.get_if<Vec3>()) {
    if (auto* vb = b.get_if<Vec3>()) return close(va->x, vb->x) && close(va->y, vb->y) && close(va->z, vb->z);
    return false;
  }
  if (auto* ca = a.get_if<Color>()) {
    if (auto* cb = b.get_if<Color>()) return close(ca->r, cb->r) && close(ca->g, cb->g) && close(ca->b, cb->b) && close(ca->a, cb->a);
    return false;
  }
  if (auto* qa = a.get_if<Quat>()) {
    if (auto* qb = b.get_if<Quat>()) return angle_between(*qa, *qb) <= tol;
    if (auto* eb = b.get_if<Vec3>()) return angle_between(*qa, Quat::euler(*eb)) <= tol;
    return false;
  }
  if (auto* la = a.get_if<ValueList>()) {
    auto* lb = b.get_if<ValueList>();
    if (!lb || la->size() != lb->size()) return false;
    for (std::size_t i = 0; i < la->size(); ++i)
      if (!values_equal((*la)[i], (*lb)[i], tol)) return false;
    return true;
  }
  // A reference compares with a path string.
  if (auto* s = b.get_if<std::string>()) {
    // A null object matches only "none"; a live one matches by full path or bare name, so "Button"
    // matches Canvas/Button.
    if (auto* o = a.get_if<SceneObject*>()) return (*o ? (*o)->path() : std::string("none")) == *s || (*o && (*o)->name() == *s);
    if (auto* c = a.get_if<Component*>()) return *c && ((*c)->object().path() == *s || (*c)->object().name() == *s);
    if (a.is_none()) return *s == "none";
  }
  if (b.is_none()) {
    if (auto* o = a.get_if<SceneObject*>()) return *o == nullptr;
    if (auto* c = a.get_if<Component*>()) return *c == nullptr;
  }
  return a.storage() == b.storage();
}

}  // namespace engine
