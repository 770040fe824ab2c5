#pragma once
// The grandfather. He waits at his post (where "PosGrandPA" stood on the
// first frame) and leaves it to chase the player, to answer a call of a
// camera zone (State2) or to walk where another behaviour sends him
// (PositionGo); away from the post, on reaching the target, he searches
// for 5 s and walks back.
#include "chapter/actors/Grandparent.h"
#include "engine/core/Registry.h"

class HumanPa : public chapter::Grandparent {
 public:
  inline static engine::Vec3 PositionGo{};   // where he walks to; others may write it
  inline static engine::Vec3 PositionOld{};  // his position in the previous frame
  inline static bool CameraPosition = true;  // he stands at his post (within 1, walking)
  inline static int State2 = 0;              // 1: a call to the player's present position

  HumanPa();
  static void describe(engine::Describe<HumanPa>& d);

 protected:
  void choose_first_target() override;
  void walk() override;
  void give_up() override;
  void answer_calls() override;
  void laugh() override;
};
