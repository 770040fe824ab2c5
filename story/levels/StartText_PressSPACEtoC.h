#pragma once
// The story screen before the first level. After 2 s the skip hint shows
// and the use gesture (a release of the primary pointer) starts the level.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class StartText_PressSPACEtoC : public engine::Behaviour {
 public:
  bool CanSkip = false;
  engine::Ref<engine::SceneObject> SkipUI;  // the skip hint
  bool skipHintShown = false;

  void on_first_frame() override;
  void on_frame() override;

  // Allows the skip (a delayed call of the first frame).
  void CanBeSkipd();
  // Loads "SampleScene".
  void StartTheGame();
  // Opens the store page of the maker's other game.
  void moreggamee();

  static void describe(engine::Describe<StartText_PressSPACEtoC>& d) {
    d.loads("SampleScene")
        .NS_FIELD(CanSkip)
        .NS_FIELD(SkipUI)
        .NS_STATE(skipHintShown)
        .NS_OP(CanBeSkipd)
        .NS_OP(StartTheGame).leads_out()
        .NS_OP(moreggamee);
  }
};
