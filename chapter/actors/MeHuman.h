#pragma once
// The player's side of play in the chapter game: turns the held item's name
// (VariblesGlobal::SelectObject) into the hand model and pose the player
// sees, puts the previous item back into the level in front of the player
// when the name changes, uses up the wheels, the petrol can and the board
// once fitted, counts down the energy drink and shows the blood overlay and
// the crouch icon.
//
// Every object is found by name on the first frame: the rig's hand, its
// twenty hand items and the drop point, the HUD icons, and the level's world
// items (a world item the level does not hold is skipped).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
class Text;
class TextMesh;
}  // namespace engine

class MeHuman : public engine::Behaviour {
 public:
  // When an item is used up instead of put down.
  enum class UsedUp { Never, WhileObjectActive, WhileCarHasPetrol };

  // One row of the item table: what the hand shows for a selection name and
  // where its world item is put down (offset in world axes from the drop point).
  struct ItemRow {
    const char* selection;
    const char* handItem;
    const char* pose;
    const char* worldItem;
    engine::Vec3 offset;
    UsedUp usedUp = UsedUp::Never;
    const char* usedUpObject = nullptr;  // for WhileObjectActive
  };
  static const std::vector<ItemRow>& items();
  // The row of a selection name, or null ("" and unknown names).
  static const ItemRow* row(const std::string& selection);

  void on_first_frame() override;
  void on_frame() override;

  static void describe(engine::Describe<MeHuman>& d);

  engine::Ref<engine::SceneObject> dropPoint;     // "FPSimpulse"
  engine::Ref<engine::SceneObject> player;        // "FPSController"
  engine::Ref<engine::SceneObject> hand;          // "FPSHand2"
  std::vector<engine::Ref<engine::SceneObject>> handItems;   // by row of items()
  std::vector<engine::Ref<engine::SceneObject>> worldItems;  // by row of items()
  std::string currentPose;
  engine::Ref<engine::SceneObject> shootIcon;     // "IcoShoot"
  engine::Ref<engine::SceneObject> dropIcon;      // "IcoDropDown"
  engine::Ref<engine::SceneObject> bulletIcon;    // "IcoBullet"
  engine::Ref<engine::SceneObject> bloodOverlay;  // "CanvasBlood"
  engine::Ref<engine::SceneObject> crouchIcon;    // "icoDownUp"

  // Sets one of the hand's pose parameters and clears the others, unless it
  // is the pose already set.
  void SetPose(const std::string& pose);

 private:
  void handle(const std::string& selection);
  bool used_up(std::size_t i);
  void show(std::size_t i);
  void put_down(std::size_t i);
  engine::SceneObject* required(const char* name);

  engine::Ref<engine::Animator> handAnimator_;
  engine::Ref<engine::SceneObject> bulletText_;  // "IcoBulletText"
  engine::Ref<engine::SceneObject> codeText_;    // "FPS_textcode"
  std::vector<engine::Ref<engine::SceneObject>> usedUpObjects_;  // by row, for WhileObjectActive
  int shownAmmo_ = -1;
};
