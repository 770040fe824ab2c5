#pragma once
// The setup panel: the look sensitivity with its plus and minus buttons
// (each step saved at once) and the way back to the menu.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

class PanelSetup : public engine::Behaviour {
 public:
  void on_first_frame() override;

  // +0.05; above 2 it jumps to 3, where it stays. Rounded to 2 decimals.
  void SensPlus();
  // -0.05; at 0 or below it stays at 0.05. Rounded to 2 decimals.
  void SensMinus();
  void CloseSetup();
  // On "main" only closes the panel; elsewhere shows the loading panel and loads "main".
  void ButtonMainMenu();

  static void describe(engine::Describe<PanelSetup>& d);

  // The sensitivity after one step, as the buttons compute it.
  static float step_up(float sensitivity);
  static float step_down(float sensitivity);

  engine::Ref<engine::SceneObject> sensitivityLabel;  // "TextSensitivity"
  engine::Ref<engine::SceneObject> sensitivityTitle;  // "TextTitleSens"
  std::string activeScene;

 private:
  void show_and_save();
};
