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
    d.NS_FIELD(PauseMenuUI)
        .NS_FIELD(IsPaused)
        .NS_FIELD(CanPause)
        .NS_OP(ResumeGame);
  }

 private:
  void set_audio_paused(bool on);
};
