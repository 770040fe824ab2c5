#pragma once
// A contact between two solid colliders, reported once when it starts to the
// behaviours of both objects. `collider` is the other side; `self` the
// collider of the receiving object.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class SceneObject;

struct Contact {
  Collider* collider = nullptr;  // the other object's collider
  Collider* self = nullptr;      // the receiving object's collider
  Vec3 point{};                  // a point of the contact, world space
  Vec3 normal{};                 // pointing from the other collider towards this one
  SceneObject& other_object() const;
};

}  // namespace engine
