/*
 * Turns the `invariants:` map into limits and tests them after each frame of a run. The setting's
 * handler builds one Invariants object and hands it to the frame check, so its counts and
 * baselines carry over from frame to frame. The constructor records the error count, scene-load
 * count and clock; check() compares the engine's present state with them and returns text for the
 * first broken limit it meets. When the scene-load count has changed, check() retakes the level's
 * box before testing the player against it.
 */
#include "engine/script/Invariants.h"

#include <cstddef>

#include "engine/core/Sanitizers.h"
#if NIGHTSHIFT_ASAN
// The sanitizer runtime's count of bytes allocated and not yet freed (its
// public interface; GCC does not install the header that declares it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/script/ScriptArgs.h"
#include "engine/script/ScriptContext.h"

namespace engine {

namespace {

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Bytes the program holds on the heap. Under AddressSanitizer the sanitizer's
// allocator serves every allocation and malloc's own figures stay flat, so
// its count is the one to watch.
double heap_in_use() {
#if NIGHTSHIFT_ASAN
  return double(__sanitizer_get_current_allocated_bytes());
#else
  struct mallinfo2 mi = mallinfo2();
  // Large blocks that malloc maps directly are counted in hblkhd, not in uordblks, so the sum is
  // needed to see them grow.
  return double(mi.uordblks + mi.hblkhd);
#endif
}

// Compares the scalar's text instead of converting it, since YAML's own conversion would also take
// spellings such as yes or on.
bool flag(ScriptContext& ctx, const YAML::Node& n, const std::string& what) {
  if (!n.IsScalar() || (n.Scalar() != "true" && n.Scalar() != "false"))
    ctx.error(n, "invariants." + what + ": expected true or false");
  return n.Scalar() == "true";
}

std::string vec_text(Vec3 v) {
  std::ostringstream s;
  s << "[" << v.x << ", " << v.y << ", " << v.z << "]";
  return s.str();
}

}  // namespace

Invariants::Limits Invariants::read(ScriptContext& ctx, const YAML::Node& v) {
  if (!v.IsMap())
    ctx.error(v, "invariants: expected a map such as {no_errors: true, finite_positions: true, player_within: 50, "
                 "frame_budget_ms: 50, heap_growth_mib: 16}");
  only_keys(ctx, v, {"no_errors", "finite_positions", "player_within", "frame_budget_ms", "heap_growth_mib"});
  // A key left out keeps its default, which turns that check off. The tests below ask whether a
  // key is present, not whether its value is nonzero: `player_within: 0` still turns the check on,
  // with no margin.
  Limits l;
  if (v["no_errors"]) l.no_errors = flag(ctx, v["no_errors"], "no_errors");
  if (v["finite_positions"]) l.finite_positions = flag(ctx, v["finite_positions"], "finite_positions");
  if (v["player_within"]) l.player_within = float(number_arg(ctx, v["player_within"], "invariants.player_within (units)", 0, 1e6));
  if (v["frame_budget_ms"])
    l.frame_budget_ms = number_arg(ctx, v["frame_budget_ms"], "invariants.frame_budget_ms", 0.1, 1e4);
  if (v["heap_growth_mib"]) l.heap_growth_mib = number_arg(ctx, v["heap_growth_mib"], "invariants.heap_growth_mib", 0, 1e6);
  return l;
}

// Errors logged before this point are part of the baseline and do not fail the run. A scene load
// after it changes the count, which makes check() take the first box.
Invariants::Invariants(const Limits& limits, Engine& engine)
    : limits_(limits),
      errors_(engine.log().error_count()),
      scene_loads_(engine.scene_loads()),
      last_(std::chrono::steady_clock::now()) {}

void Invariants::Box::add(Vec3 p, float radius) {
  // The first point replaces the inverted default corners. For x = 5 and radius 2 the box becomes
  // 3 to 7; without this step lo.x would stay at 1.
  if (empty()) {
    lo = hi = p;
  }
  lo = {std::min(lo.x, p.x - radius), std::min(lo.y, p.y - radius), std::min(lo.z, p.z - radius)};
  hi = {std::max(hi.x, p.x + radius), std::max(hi.y, p.y + radius), std::max(hi.z, p.z + radius)};
}

bool Invariants::Box::holds(Vec3 p, float margin) const {
  return p.x >= lo.x - margin && p.y >= lo.y - margin && p.z >= lo.z - margin && p.x <= hi.x + margin &&
         p.y <= hi.y + margin && p.z <= hi.z + margin;
}

void Invariants::take_bounds(Engine& engine) {
  bounds_ = Box{};
  engine.for_each_object([&](SceneObject& o) {
    const Vec3 p = o.position();
    if (!finite(p)) return;
    bounds_.add(p, 0);
    // A long road or a wide floor is one object: its shape reaches further
    // than its centre.
    if (const Renderer* r = o.get<Renderer>()) {
      const Vec3 s = o.lossy_scale();
      const Vec3 half{r->size.x * s.x * 0.5f, r->size.y * s.y * 0.5f, r->size.z * s.z * 0.5f};
      // Half the diagonal reaches every corner however the object is turned: half sizes 3, 4 and 0
      // give 5. Squaring also removes the sign of a mirrored scale.
      const float reach = std::sqrt(half.x * half.x + half.y * half.y + half.z * half.z);
      if (std::isfinite(reach)) bounds_.add(p, reach);
    }
    if (const Collider* c = o.get<Collider>()) {
      Vec3 lo, hi;
      c->world_bounds(lo, hi);
      if (finite(lo) && finite(hi)) {
        bounds_.add(lo, 0);
        bounds_.add(hi, 0);
      }
    }
  });
  scene_loads_ = engine.scene_loads();
}

std::optional<std::string> Invariants::check(Engine& engine) {
  const auto now = std::chrono::steady_clock::now();
  const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
  last_ = now;
  ++frames_;
  // A frame that loaded a scene takes the new level's bounds and is not held
  // to the budget (loading is measured by the scene-load bench).
  const bool loaded = engine.scene_loads() != scene_loads_;
  // `loaded` has to be worked out first, because take_bounds() overwrites scene_loads_; the budget
  // test below still needs the answer.
  if (loaded) take_bounds(engine);
  if (limits_.no_errors && engine.log().error_count() > errors_) {
    // rfind with position 0 matches only at the start of a line. If no line has the prefix, the
    // raised count alone still fails the run.
    for (const std::string& l : engine.log().lines())
      if (l.rfind("error: ", 0) == 0) return l;
    return "an error was logged";
  }
  // The first frames include loading: the budget holds from the third one.
  if (limits_.frame_budget_ms && frames_ > 2 && !loaded && ms > *limits_.frame_budget_ms) {
    std::ostringstream s;
    s << "the frame took " << ms << " ms (budget " << *limits_.frame_budget_ms << " ms)";
    return s.str();
  }
  if (limits_.finite_positions) {
    std::string bad;
    engine.for_each_object([&](SceneObject& o) {
      if (bad.empty() && !finite(o.position())) bad = o.path();
    });
    if (!bad.empty()) return bad + " has a position that is not finite";
  }
  if (limits_.player_within) {
    SceneObject* p = engine.find_with_tag("Player");
    // No tagged player, or a box with no finite object in it, skips the test. A NaN coordinate
    // makes holds() false, so such a player is reported here even when finite_positions is off.
    if (p && !bounds_.empty() && !bounds_.holds(p->position(), *limits_.player_within))
      return "the player " + p->path() + " left the level, at " + vec_text(p->position()) + " (the level spans " +
             vec_text(bounds_.lo) + " to " + vec_text(bounds_.hi) + ")";
  }
  if (limits_.heap_growth_mib) {
    const double heap = heap_in_use();
    // -1 marks a baseline not yet taken. The first frame at or past 60 s of game time sets it, so
    // growth on that frame is 0; with a limit of 16, later frames may exceed it by up to 16777216
    // bytes.
    if (heap_at_minute_ < 0 && engine.time().clock >= 60) heap_at_minute_ = heap;
    if (heap_at_minute_ >= 0 && heap - heap_at_minute_ > *limits_.heap_growth_mib * 1024 * 1024)
      return "the heap grew by " + std::to_string(int((heap - heap_at_minute_) / 1024)) + " KiB since the first minute";
  }
  return std::nullopt;
}

void add_invariants_setting(ScriptCommands& commands) {
  commands.add_setting("invariants", [](ScriptContext& ctx, const YAML::Node& v) {
    auto watch = std::make_shared<Invariants>(Invariants::read(ctx, v), ctx.engine());
    // The shared pointer keeps one set of counters however often the std::function is copied. ctx
    // is held by reference, so it must outlive the check.
    ctx.check_each_frame(v, [watch, &ctx] { return watch->check(ctx.engine()); });
  }, Played::yes);
}

}  // namespace engine
