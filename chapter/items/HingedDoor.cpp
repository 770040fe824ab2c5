/*
 * Carries a tap from press to release and turns it into a swing. The press goes to the virtual
 * press(), which may call accept(); the release toggles when tap confirms it and release_allowed()
 * agrees. Enemy touches go to Toggle directly, past both tests.
 */
#include "chapter/items/HingedDoor.h"

#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"

namespace chapter {

void HingedDoor::on_first_frame() {
  tap.find_player(engine());
  engine::Vec3 e = object().local_euler_angles();
  // The hinge must stand closed at this moment, since later swings are measured from this angle.
  closedAngle = axis_ == Axis::Vertical ? e.y : e.x;
}

void HingedDoor::enemy_touch(const engine::SceneObject& other) {
  // Testing Open keeps a second contact or trigger event from swinging the door shut again.
  if (enemies_open_ && is_enemy(other) && !Open) Toggle();
}

void HingedDoor::on_contact(engine::Contact& contact) { enemy_touch(contact.other_object()); }
void HingedDoor::on_trigger_enter(engine::Collider& other) { enemy_touch(other.object()); }

void HingedDoor::accept() { tap.accept(time().clock); }

void HingedDoor::on_pointer_down() { press(tap.pressed(object(), k_reach)); }

void HingedDoor::on_pointer_up() {
  if (tap.released(object(), k_reach, time().clock) && release_allowed()) Toggle();
}

void HingedDoor::Toggle() {
  const bool opening = !Open;
  // Set before the hooks run, so turn() and sound() already see the new state.
  Open = opening;
  turn(opening);
  sound();
}

void HingedDoor::set_hinge(float degrees) {
  // Reads the angles back first so that the other two axes keep their values.
  engine::Vec3 e = object().local_euler_angles();
  if (axis_ == Axis::Vertical) e.y = degrees;
  else e.x = degrees;
  object().set_local_euler_angles(e);
}

void HingedDoor::sound_here(const char* path) { spawn_sound(engine(), path, object().position()); }

}  // namespace chapter

namespace chapter {

void HingedDoor::sound_by_type(const std::string& typeGO) {
  if (typeGO == "door") sound_here("Sound/SoundDoor2");
  else engine().spawn("Sound/doorOpen");
}

}  // namespace chapter
