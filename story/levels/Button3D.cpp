/*
 * Moves a scene object in and out under the pointer and runs its bindings on a confirmed click.
 * The hovered flag pairs the two handlers: the first call over the object pushes it and sets the
 * flag, and the exit takes the push back only if the flag is set. A release is looked for on every
 * call over the object, after the push.
 */
#include "story/levels/Button3D.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayHit.h"
#include "story/levels/LevelHelpers.h"

namespace {
constexpr float kPushDepth = 0.03f;  // how far the button sinks along world z
}

void Button3D::describe(engine::Describe<Button3D>& d) {
  d.NS_FIELD(clickEvent)
      .NS_FIELD(ClickSound)
      .NS_FIELD(MouseOverSound)
      .NS_STATE(button)
      .NS_STATE(hovered);
}

void Button3D::on_create() { engine::resolve_bindings(clickEvent, object(), "clickEvent", false); }

void Button3D::on_first_frame() { button = &object(); }

void Button3D::on_pointer_over() {
  if (!button) return;  // before the first frame
  if (!hovered) {
    // The move is relative, so without the hovered test a repeated call would sink the button
    // another 0.03.
    button->set_position(button->position() + engine::Vec3{0, 0, -kPushDepth});
    hovered = true;
    story::play(MouseOverSound);
  }
  if (!input().pointer_released()) return;
  story::play(ClickSound);
  auto* physics = engine().system<engine::PhysicsWorld>();
  engine::Camera* cam = physics ? physics->view_camera() : nullptr;
  engine::RayHit hit;
  // A missing physics system or camera withholds the actions, although the click has already
  // sounded.
  if (cam && physics->raycast_screen(*cam, input().pointer_position(), &hit) && hit.object == &object())
    engine::fire_bindings(clickEvent, engine(), nullptr);
}

void Button3D::on_pointer_exit() {
  if (!hovered || !button) return;
  button->set_position(button->position() + engine::Vec3{0, 0, kPushDepth});
  hovered = false;
}
