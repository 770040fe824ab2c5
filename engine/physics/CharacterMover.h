#pragma once
// The character mover: an upright capsule that moves by a displacement,
// colliding with solid colliders and sliding along them (slopes up to
// slope_limit are walked up and stood on without sliding down; steeper ones
// are walls) and reporting whether it stands on ground. Walking into a
// ledge no higher than step_height lifts it onto the ledge, as long as it
// stands on ground, is not rising and there is room above; it never steps
// onto a surface steeper than slope_limit. It is a movement shape, not a
// collider of its own: give the object a collider for trigger volumes and
// rays. Colliders on the object and its children are ignored.
//
// With its collider switched off the mover moves through everything, and
// the object can be placed anywhere (a teleport is never undone).
//
// The lowest height a game crouches its player to (crouch_height, 0 when he
// never crouches) is not used by the mover itself: the player's reach check
// plans for it too, so a low place he crawls into counts as reachable.
//
// Scene form:  - mover: {height: 2, radius: 0.5, center: [0, 1, 0], slope_limit: 45, step_height: 0.3, crouch_height: 0.5}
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
  float step_height = 0.3f;  // highest ledge walked onto without a jump; 0 never steps
  float crouch_height = 0;   // the height a game crouches him to; 0 when it never does
  bool collider_enabled = true;

  // Moves by `displacement` (world units) with collide-and-slide.
  void move(Vec3 displacement);
  bool grounded() const { return grounded_; }
  // Displacement per second of the last move.
  Vec3 velocity() const { return velocity_; }
  void set_collider_enabled(bool on) { collider_enabled = on; }
  Vec3 world_center() const;

 private:
  // What a slide touched on its way.
  struct Touched {
    bool ground = false;  // a surface no steeper than slope_limit
    bool wall = false;    // a steeper one that does not face downwards
  };
  // The surface under a capsule centre, found by sweeping straight down.
  struct Support {
    float drop = 0;       // how far the capsule moves down to rest on it
    float height = 0;     // height of the surface it rests on
    bool walkable = false;
  };

  bool sweep(Vec3 from, Vec3 to, float& fraction, Vec3& normal, Vec3* point = nullptr);
  bool ray(Vec3 from, Vec3 to, Vec3* point = nullptr, Vec3* normal = nullptr);
  void recover_from_penetration(Vec3& pos);
  Vec3 slide(Vec3 pos, Vec3 delta, Touched& touched);
  bool support_below(Vec3 pos, float depth, Support& out);
  // From `start`, steps over what stopped a slide by `flat`, which ended at
  // `end`; true (and `end` moved) when the step gets further.
  bool step(Vec3 start, Vec3 flat, Vec3& end);
  float walkable_cos() const;
  void ensure_shape();

  std::unique_ptr<btCapsuleShape> shape_;
  std::unique_ptr<btCollisionObject> probe_;
  float built_radius_ = -1, built_height_ = -1;
  std::vector<class Collider*> found_;
  bool grounded_ = false;
  Vec3 velocity_{};
};

}  // namespace engine
