#pragma once
// Exact ray tests against the three collider shapes. A ray that starts
// inside a shape does not hit it, so rays cast from inside a character's own
// capsule (a camera in the head, an enemy's eyes) see past it.
#include "engine/core/Math.h"
#include "engine/physics/RayHit.h"

namespace engine {

class Collider;

// The first point where `ray` enters the collider within `max_t`: true with
// t and the outward normal at that point.
bool intersect_ray(const Collider& c, const Ray& ray, float max_t, float& t, Vec3& normal);

// Shape tests in the shape's own frame (centre at the origin, axes aligned).
bool ray_box(Vec3 o, Vec3 d, Vec3 half, float max_t, float& t, Vec3& n);
bool ray_sphere(Vec3 o, Vec3 d, float r, float max_t, float& t, Vec3& n);
bool ray_capsule(Vec3 o, Vec3 d, float r, float half_segment, float max_t, float& t, Vec3& n);

}  // namespace engine
