#pragma once
// The death panel of a lost game: its main-menu button appears after
// `menuDelay` seconds (5) and loads "main".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

class PanelDeath : public engine::Behaviour {
 public:
  void on_first_frame() override;
  void on_frame() override;
  void MainMenu();

  static void describe(engine::Describe<PanelDeath>& d);

  float menuDelay = 5;
  engine::Ref<engine::SceneObject> mainMenuButton;  // "MainMenu"
};
