#pragma once
// The character mover: an upright capsule that moves by a displacement,
// colliding with solid colliders and sliding along them (slopes up to
// slope_limit are climbed by sliding; steeper ones are walls; there is no
// automatic step over ledges) and reporting whether it stands on ground. It is a movement shape,
// not a collider of its own: give the object a collider for trigger
// volumes and rays. Colliders on the object and its children are ignored.
//
// With its collider switched off the mover moves through everything, and
// the object can be placed anywhere (a teleport is never undone).
//
// Scene form:  - mover: {height: 2, radius: 0.5, center: [0, 1, 0], slope_limit: 45}
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCapsuleShape;
class btCollisionObject;

namespace engine {

template <class T>
class Describe;

class CharacterMover : public Component {
 public:
  CharacterMover();
  ~CharacterMover() override;
  static void describe(Describe<CharacterMover>& d);

  float height = 2.0f;     // total height; never less than twice the radius
  float radius = 0.5f;
  Vec3 center{};           // capsule centre, object space
  float slope_limit = 45;  // degrees: steeper surfaces are walls
  float skin = 0.02f;      // gap kept between the capsule and what it touches
  float step_height = 0.3f;  // highest ledge climbed without a jump
  bool collider_enabled = true;

  // Moves by `displacement` (world units) with collide-and-slide.
  void move(Vec3 displacement);
  bool grounded() const { return grounded_; }
  // Displacement per second of the last move.
  Vec3 velocity() const { return velocity_; }
  void set_collider_enabled(bool on) { collider_enabled = on; }
  Vec3 world_center() const;

 private:
  bool sweep(Vec3 from, Vec3 to, float& fraction, Vec3& normal);
  void recover_from_penetration(Vec3& pos);
  Vec3 slide(Vec3 pos, Vec3 delta);
  void ensure_shape();

  std::unique_ptr<btCapsuleShape> shape_;
  std::unique_ptr<btCollisionObject> probe_;
  float built_radius_ = -1, built_height_ = -1;
  std::vector<class Collider*> found_;
  bool grounded_ = false;
  Vec3 velocity_{};
};

}  // namespace engine
