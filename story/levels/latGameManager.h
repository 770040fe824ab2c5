#pragma once
// The story game's last screen "LastGameUI". It shows the banner and an
// instruction (HoldBs); holding left Alt, Q, G, Z, O and P together (the
// screen's buttons emit them) fulfils it and asks the closing question,
// answered by Yes (the game's own store page) or No (the maker's other game).
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class latGameManager : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> HoldBs;
  engine::Ref<engine::SceneObject> AreUSureUWantToExit;
  engine::Ref<engine::SceneObject> SoUAreNotSure;
  engine::Ref<engine::SceneObject> ByNoUMenNo;
  engine::Ref<engine::SceneObject> OkChill;
  int SpeackN = 0;  // 1 once the instruction is fulfilled

  void on_first_frame() override;
  void on_frame() override;

  // Opens the game's own store page.
  void Yes();
  // Opens the store page of the maker's other game.
  void No();

  static void describe(engine::Describe<latGameManager>& d) {
    d.NS_FIELD(HoldBs)
        .NS_FIELD(AreUSureUWantToExit)
        .NS_FIELD(SoUAreNotSure)
        .NS_FIELD(ByNoUMenNo)
        .NS_FIELD(OkChill)
        .NS_FIELD(SpeackN)
        .NS_OP(Yes)
        .NS_OP(No);
  }
};
