#pragma once
// The splash screen: creates the banner when it is made, shows it on its
// first frame and moves on to the main menu 3 s later.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class StartFinish : public engine::Behaviour {
 public:
  void on_create() override;
  void on_first_frame() override;

  // Loads "MainMenu" (a delayed call of the first frame).
  void Play();
  // Opens the store page of the maker's other game.
  void Moregames();

  static void describe(engine::Describe<StartFinish>& d) {
    d.loads("MainMenu").NS_OP(Play).NS_OP(Moregames);
  }
};
