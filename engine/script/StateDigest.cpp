#include "engine/script/StateDigest.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace engine {

namespace {

// FNV-1a, 64 bits.
struct Hash {
  std::uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, std::size_t n) {
    auto* c = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) {
      h ^= c[i];
      h *= 1099511628211ull;
    }
  }
  void text(const std::string& s) {
    bytes(s.data(), s.size());
    bytes("\0", 1);
  }
  // Placements are taken to a millimetre, so that the digest does not hang
  // on the last bit of a float that the same input always gives anyway.
  void number(float v) {
    long long q = std::isfinite(v) ? std::llround(double(v) * 1000.0) : 0x7fffffffll;
    bytes(&q, sizeof q);
  }
};

}  // namespace

std::uint64_t state_digest(const Engine& engine) {
  Hash h;
  h.text(engine.scene_name());
  for (const auto& r : engine.registry().records()) {
    h.text(r.name);
    h.text(r.get().to_string());
  }
  engine.for_each_object([&](SceneObject& o) {
    h.text(o.path());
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
        h.text(f.get(*c).to_string());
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
