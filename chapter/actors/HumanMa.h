#pragma once
// The grandmother. She walks from one point of the house (or the grounds)
// to another at random, searches for 5 s at each, and chases the player
// when she sees him. Hiding places and noisy breakables send her somewhere
// by writing PositionGo.
#include <array>

#include "chapter/actors/Grandparent.h"
#include "engine/core/Registry.h"

class HumanMa : public chapter::Grandparent {
 public:
  inline static engine::Vec3 PositionGo{};   // where she walks to; others may write it
  inline static engine::Vec3 PositionOld{};  // her position in the previous frame

  // The points she wanders between, by scene.
  static constexpr std::array<const char*, 5> k_points_game = {"table45", "ChairMainRoom", "pumpkin371",
                                                               "kitchenFridge", "sideTable_4"};
  static constexpr std::array<const char*, 4> k_points_game2 = {"campfireStones", "treeStump1", "Stairs758",
                                                                "treeStump2"};

  HumanMa();
  static void describe(engine::Describe<HumanMa>& d);

 protected:
  void choose_first_target() override;
  void walk() override;
  void give_up() override;
  void laugh() override;
  void after_game_over() override;

 private:
  // Draws one of the scene's points and walks there.
  void new_random_point();

  std::array<engine::Ref<engine::SceneObject>, 5> points_{};
  int pointCount_ = 0;
};
