#pragma once
// The counter of the third restaurant level. The same volume, lines and
// steps as the first level's counter, with this level's stages:
//   stage 1, before the burger is made: the cashier's three lines send the
//     player to the kitchen (the kitchen door and the stove light up; the
//     kitchen door unlocks when the talk ends);
//   stage 1, with the finished burger (the bread table clears IsDone): one
//     line, and the seat may be used;
//   stage 2, after the meal (the seat sets it): ten lines, after which the
//     owner's jump scare plays: the table camera takes over, the kitchen door
//     locks, the music slows, 2 s later the owner stands there, 4 s after
//     that his face fills the screen with the camera shaking, and 2 s later
//     "Warehouse2" loads.
//
// The volume, the subtitle box, the steps and the stage ends are those of
// every counter (CounterTalk).
#include <string>

#include "engine/core/Registry.h"
#include "story/levels/CounterTalk.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class SmartDoor;
class TablePickUpBread;

class TableColliderLevel3 : public story::CounterTalk {
 public:
  std::string Text01, Text02, Text03;  // stage 1, before the burger (cashier)
  std::string Text04;                  // stage 1, with the burger (cashier)
  // Stage 2: cashier Text05, player Text06, ... player Text14.
  std::string Text05, Text06, Text07, Text08, Text09, Text10, Text11, Text12, Text13, Text14;
  engine::Ref<engine::SceneObject> SitHighlighter;
  engine::Ref<engine::SceneObject> KitchenDoorHighlighter;
  engine::Ref<engine::SceneObject> GazHighlighter;
  engine::Ref<engine::SceneObject> JumpScareUI;
  engine::Ref<engine::SceneObject> ClawdorHead;
  engine::Ref<engine::SceneObject> TableCamGB;
  engine::Ref<engine::SceneObject> PlayerGB;
  engine::Ref<engine::SceneObject> MrClawdor;
  engine::Ref<engine::AudioSource> BackGroundMusic;
  engine::Ref<engine::Animator> CamShake;  // bool "Shake"
  engine::Ref<TablePickUpBread> _TablePickUpBread;
  engine::Ref<SmartDoor> _SmartDoor;

  bool musicSlowing = false;

  void on_first_frame() override;
  void on_frame() override;

  // The jump scare, run by delayed calls.
  void StartAnimation();
  void JumpScare();

  static void describe(engine::Describe<TableColliderLevel3>& d);

 private:
  void show_step(int k) override;
  void end_stage1();
  void end_stage2();
  // Loads "Warehouse2" (run by a delayed call after the jump scare).
  void RestartGame();
};
