#pragma once
// The seat of the third restaurant level: once the counter allows it (the
// burger is finished and served), the use gesture sits the player down at
// once with the burger in front of him. Holding the pointer for 1.5 s
// without letting go eats it (letting go earlier starts over); the release
// that ends that hold stands the player up with his line, and the counter
// moves on to stage 2. The seat can be used once.
//
// The line's dismissing is that of every talk (SubtitleTalk).
#include <string>

#include "engine/core/Registry.h"
#include "story/levels/SubtitleTalk.h"

namespace engine {
class Text;
}

class TableColliderLevel3;

class SitDownTriggerLevel3 : public story::SubtitleTalk {
 public:
  std::string Text01;  // the player's line at the stand-up
  engine::Ref<engine::SceneObject> SitHighlighter;
  engine::Ref<engine::SceneObject> TableHighlighter;
  engine::Ref<TableColliderLevel3> _TableCollider;
  engine::Ref<engine::SceneObject> BubbleGameobject;  // hidden at the stand-up
  engine::Ref<engine::SceneObject> Subtitle;
  engine::Ref<engine::SceneObject> PlayerTextGB;
  engine::Ref<engine::Text> PlayerText;
  engine::Ref<engine::SceneObject> PlayerBurger;      // the burger the player carries
  engine::Ref<engine::SceneObject> BurgerOnHand;      // the burger in the seated view
  engine::Ref<engine::SceneObject> BurgerEat;         // the eating animation
  engine::Ref<engine::SceneObject> HoldE;             // the hold hint
  engine::Ref<engine::SceneObject> E;                 // the use hint
  engine::Ref<engine::SceneObject> PlayerOB;
  engine::Ref<engine::SceneObject> SitCam;
  engine::Ref<engine::SceneObject> PressSpaceToStandUpUI;

  bool IsClose = false;
  bool IsDone = false;  // the burger is eaten: the player may stand
  bool PlayerCanStandUp = false;
  bool seated = false;
  bool eatingHeld = false;
  bool IsEating = false;
  bool Eated = false;
  float EatingTime = 0;

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void describe(engine::Describe<SitDownTriggerLevel3>& d);
};
