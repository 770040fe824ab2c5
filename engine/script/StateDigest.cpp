#include "engine/script/StateDigest.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace engine {

namespace {

// FNV-1a, 64 bits. Nothing here allocates but what a field's getter does
// (a text or a list field): the window digests every frame it records.
struct Hash {
  std::uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, std::size_t n) {
    auto* c = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) {
      h ^= c[i];
      h *= 1099511628211ull;
    }
  }
  void tag(char t) { bytes(&t, 1); }
  void text(std::string_view s) {
    bytes(s.data(), s.size());
    bytes("\0", 1);
  }
  // Placements are taken to a millimetre, so that the digest does not hang
  // on the last bit of a float that the same input always gives anyway.
  void number(float v) {
    long long q = std::isfinite(v) ? std::llround(double(v) * 1000.0) : 0x7fffffffll;
    bytes(&q, sizeof q);
  }
  // A field's number exactly (0 and -0 alike, every NaN alike).
  void exact(double d) {
    if (d == 0) d = 0;
    if (std::isnan(d)) d = std::numeric_limits<double>::quiet_NaN();
    bytes(&d, sizeof d);
  }
  // An object by its path (its names up to the root).
  void path(const SceneObject* o) {
    if (!o) return tag('0');
    for (; o; o = o->parent()) text(o->name());
  }
  void value(const Value& v) {
    std::visit(
        [this](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, std::monostate>) tag('n');
          else if constexpr (std::is_same_v<T, bool>) tag(x ? 't' : 'f');
          else if constexpr (std::is_same_v<T, double>) { tag('d'); exact(x); }
          else if constexpr (std::is_same_v<T, std::string>) { tag('s'); text(x); }
          else if constexpr (std::is_same_v<T, Vec3>) { tag('v'); for (float f : {x.x, x.y, x.z}) exact(f); }
          else if constexpr (std::is_same_v<T, Color>) { tag('c'); for (float f : {x.r, x.g, x.b, x.a}) exact(f); }
          else if constexpr (std::is_same_v<T, Quat>) { tag('q'); for (float f : {x.x, x.y, x.z, x.w}) exact(f); }
          else if constexpr (std::is_same_v<T, RefPath>) { tag('r'); text(x.path); }
          else if constexpr (std::is_same_v<T, SceneObject*>) { tag('o'); path(x); }
          else if constexpr (std::is_same_v<T, Component*>) {
            tag('k');
            path(x ? &x->object() : nullptr);
            if (x && x->info()) text(x->info()->name);
          } else {
            tag('l');
            std::uint64_t n = x.size();
            bytes(&n, sizeof n);
            for (const Value& e : x) value(e);
          }
        },
        v.storage());
  }
};

}  // namespace

std::uint64_t state_digest(const Engine& engine) {
  Hash h;
  h.text(engine.scene_name());
  for (const auto& r : engine.registry().records()) {
    h.text(r.name);
    h.value(r.get());
  }
  engine.for_each_object([&](SceneObject& o) {
    h.path(&o);
    h.bytes(o.active_self() ? "1" : "0", 1);
    const Vec3 p = o.position();
    const Vec3 e = o.local_euler_angles();
    for (float v : {p.x, p.y, p.z, e.x, e.y, e.z}) h.number(v);
    for (const auto& c : o.components()) {
      if (c->destroyed() || !c->info()) continue;
      h.text(c->info()->name);
      h.bytes(c->enabled() ? "1" : "0", 1);
      for (const auto& f : c->info()->fields) {
        h.text(f.name);
        h.value(f.get(*c));
      }
    }
  });
  return h.h;
}

std::string state_digest_text(const Engine& engine) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(state_digest(engine)));
  return buf;
}

}  // namespace engine
