/*
 * Finds where a ray first enters a box, sphere or capsule, and the outward normal there.
 * intersect_ray turns the ray into the collider's own frame, folds the scale into the shape's
 * dimensions, runs the matching test and rotates the normal back. That change of frame only moves
 * and rotates, so t is the same distance in both frames. Outputs are written only on a hit.
 */
#include "engine/physics/RayShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
float max_abs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }
}  // namespace

// Clips the ray against three slabs: lo is the latest entry and hi the earliest exit, and the ray
// misses once they cross. The axis that last raised lo names the face that was hit.
bool ray_box(Vec3 o, Vec3 d, Vec3 half, float max_t, float& t, Vec3& n) {
  float lo = -1e30f, hi = 1e30f;
  int axis = -1;
  float sign = 0;
  const float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z}, ha[3] = {half.x, half.y, half.z};
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(oa[i]) > ha[i]) inside = false;
    if (std::fabs(da[i]) < 1e-12f) {
      if (std::fabs(oa[i]) > ha[i]) return false;
      continue;
    }
    float inv = 1.0f / da[i];
    float t0 = (-ha[i] - oa[i]) * inv, t1 = (ha[i] - oa[i]) * inv;
    float s = -1;
    // Travelling towards negative reverses the planes, so entry is through the positive face:
    // origin 5, direction -1 and half 1 give 6 and 4, hence entry at 4 with sign 1.
    if (t0 > t1) std::swap(t0, t1), s = 1;
    if (t0 > lo) lo = t0, axis = i, sign = s;
    hi = std::min(hi, t1);
    if (lo > hi) return false;
  }
  if (inside || axis < 0 || lo < 0 || lo > max_t) return false;
  t = lo;
  n = Vec3{};
  (&n.x)[axis] = sign;
  return true;
}

// Solves t*t + 2*b*t + c = 0, which has no factor for the length of d, so d must be a unit vector.
bool ray_sphere(Vec3 o, Vec3 d, float r, float max_t, float& t, Vec3& n) {
  float c = dot(o, o) - r * r;
  if (c <= 0) return false;  // starts inside
  float b = dot(o, d);
  if (b > 0) return false;
  float disc = b * b - c;
  if (disc < 0) return false;
  float hit = -b - std::sqrt(disc);
  if (hit < 0 || hit > max_t) return false;
  t = hit;
  n = (o + d * hit).normalized();
  return true;
}

bool ray_capsule(Vec3 o, Vec3 d, float r, float hs, float max_t, float& t, Vec3& n) {
  // Starting inside: distance from the origin to the axis segment below r.
  Vec3 closest{0, clamp(o.y, -hs, hs), 0};
  if ((o - closest).length_squared() <= r * r) return false;
  float best = max_t;
  bool found = false;
  Vec3 best_n{};
  // The cylinder between the caps.
  float a = d.x * d.x + d.z * d.z;
  // Parallel to the axis, a nears zero and the division breaks down; only the caps can be entered
  // then.
  if (a > 1e-12f) {
    float b = o.x * d.x + o.z * d.z;
    float c = o.x * o.x + o.z * o.z - r * r;
    float disc = b * b - a * c;
    if (disc >= 0) {
      float hit = (-b - std::sqrt(disc)) / a;
      float y = o.y + d.y * hit;
      if (hit >= 0 && hit <= best && y >= -hs && y <= hs) {
        best = hit;
        found = true;
        Vec3 p = o + d * hit;
        best_n = Vec3{p.x, 0, p.z}.normalized();
      }
    }
  }
  // The two caps.
  for (float cy : {hs, -hs}) {
    float th;
    Vec3 nh;
    Vec3 oc = o - Vec3{0, cy, 0};
    // Passing best as the limit keeps the nearest hit: for a ray rising from below, the top cap is
    // found first and the bottom cap then replaces it.
    if (ray_sphere(oc, d, r, best, th, nh)) {
      best = th;
      best_n = nh;
      found = true;
    }
  }
  if (!found) return false;
  t = best;
  n = best_n;
  return true;
}

bool intersect_ray(const Collider& c, const Ray& ray, float max_t, float& t, Vec3& normal) {
  // The shape as the last sync placed it, so that rays agree with the
  // broadphase that found the collider.
  const Vec3 s = c.built_.scale;
  const Quat rot = c.synced_rotation_;
  Quat inv = rot.conjugate();
  Vec3 o = inv * (ray.origin - c.synced_center_);
  Vec3 d = inv * ray.direction;
  Vec3 n{};
  bool hit = false;
  switch (c.built_.shape) {
    case ColliderShape::Box: {
      Vec3 half{std::fabs(c.built_.size.x * s.x) * 0.5f, std::fabs(c.built_.size.y * s.y) * 0.5f, std::fabs(c.built_.size.z * s.z) * 0.5f};
      hit = ray_box(o, d, half, max_t, t, n);
      break;
    }
    case ColliderShape::Sphere: {
      float r = c.built_.radius * std::max(max_abs(s.x, s.y), std::fabs(s.z));
      hit = ray_sphere(o, d, r, max_t, t, n);
      break;
    }
    case ColliderShape::Capsule: {
      float r = c.built_.radius * max_abs(s.x, s.z);
      float h = c.built_.height * std::fabs(s.y);
      // The height includes both caps: height 2 with radius 0.5 leaves a half segment of 0.5,
      // while height 0.8 clamps to 0, a sphere.
      hit = ray_capsule(o, d, r, std::max(0.0f, h * 0.5f - r), max_t, t, n);
      break;
    }
  }
  if (hit) normal = rot * n;
  return hit;
}

}  // namespace engine
