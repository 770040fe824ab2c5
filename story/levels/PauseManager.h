#pragma once
// The pause menu of a level: the Escape key (the phone's back button)
// switches the pause on and off; the menu's resume button calls ResumeGame.
// While paused the time scale is 0 and all audio is held.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class PauseManager : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> PauseMenuUI;
  bool IsPaused = false;
  bool CanPause = false;

  void on_first_frame() override;
  void on_frame() override;
  // Leaves the pause.
  void ResumeGame();

  static void describe(engine::Describe<PauseManager>& d) {
    d.field("PauseMenuUI", &PauseManager::PauseMenuUI)
        .field("IsPaused", &PauseManager::IsPaused)
        .field("CanPause", &PauseManager::CanPause)
        .op("ResumeGame", &PauseManager::ResumeGame);
  }

 private:
  void set_audio_paused(bool on);
};
