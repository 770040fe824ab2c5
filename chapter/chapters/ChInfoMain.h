#pragma once
// The character screen's buttons: which of the three figures stands on the
// turntable (the grandmother first), and the way back to the start menu.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

class ChInfoMain : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> grandmother;  // "GrandMA"
  engine::Ref<engine::SceneObject> grandfather;  // "GrandPA"
  engine::Ref<engine::SceneObject> dog;          // "DogGrandPa"

  static void describe(engine::Describe<ChInfoMain>& d) {
    d.NS_STATE(grandmother)
        .NS_STATE(grandfather)
        .NS_STATE(dog)
        .NS_OP(SelectMa)
        .NS_OP(SelectPa)
        .NS_OP(SelectDog)
        .NS_OP(SelectSon)
        .NS_OP(BackMenu).leads_out()
        .looks_up("GrandMA")
        .looks_up("GrandPA")
        .looks_up("DogGrandPa")
        .loads("main");
  }

  void on_first_frame() override;
  void SelectMa();
  void SelectPa();
  void SelectDog();
  void SelectSon();
  void BackMenu();

 private:
  void show_only(engine::SceneObject* figure);
};
