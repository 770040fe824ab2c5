#pragma once
// What every door of the houses shares: a hinge that swings by `Angle`
// degrees from the closed angle taken on the first frame, turned instantly
// by Toggle, and the tap within reach (4 units) by which the player works
// it. Each door class gives its hinge axis, its gate at the press, the
// extra condition at the release and what its Toggle adds (sound, slide).
#include <string>

#include "chapter/items/TapWithinReach.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace chapter {

class HingedDoor : public engine::Behaviour {
 public:
  static constexpr float k_reach = 4;

  bool Open = false;      // open now; the scene gives the starting value
  float Angle = 90;       // how far it swings open, degrees
  float closedAngle = 0;  // hinge angle of the closed door, from the first frame
  TapWithinReach tap;

  void on_first_frame() override;
  void on_pointer_down() override;
  void on_pointer_up() override;
  // An enemy ("Bot") walking into a closed door that enemies open.
  void on_contact(engine::Contact& contact) override;
  void on_trigger_enter(engine::Collider& other) override;

  // Turns the door open or shut (inverting Open) and makes its sound.
  void Toggle();

  template <class T>
  static void describe_door(engine::Describe<T>& d) {
    d.NS_FIELD(Open).NS_FIELD(Angle).NS_STATE(closedAngle);
    describe_tap<T>(d, &T::tap);
  }

 protected:
  enum class Axis { Vertical, Horizontal };
  // `enemies_open`: a contact or a collider entering the door's volume,
  // from an object tagged "Bot", opens it when it is closed.
  explicit HingedDoor(Axis axis, bool enemies_open = false) : axis_(axis), enemies_open_(enemies_open) {}

  // The press, with the player known to be within reach or not; accept()
  // takes the press.
  virtual void press(bool in_reach) {
    if (in_reach) accept();
  }
  // An extra condition of the release.
  virtual bool release_allowed() const { return true; }
  // Sets the hinge for the new state; by default the angle alone.
  virtual void turn(bool opening) { set_hinge(opening ? closedAngle + Angle : closedAngle); }
  virtual void sound() {}

  void accept();
  void set_hinge(float degrees);
  // A one-shot sound template at the door's position.
  void sound_here(const char* path);
  // The swing sound of the plain doors: "door" selects "Sound/SoundDoor2"
  // at the door, anything else "Sound/doorOpen" where the template stands.
  void sound_by_type(const std::string& typeGO);
  // An enemy ("Bot") touching the door.
  static bool is_enemy(const engine::SceneObject& o) { return o.compare_tag("Bot"); }

 private:
  void enemy_touch(const engine::SceneObject& other);

  Axis axis_;
  bool enemies_open_;
};

}  // namespace chapter
