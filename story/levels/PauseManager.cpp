/*
 * Toggles the pause from the Escape key, keeping time scale, menu and audio in step with IsPaused.
 * Resuming by key or by button takes the same path through ResumeGame.
 */
#include "story/levels/PauseManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

void PauseManager::on_first_frame() {
  if (PauseMenuUI) PauseMenuUI->set_active(false);
  CanPause = true;
}

void PauseManager::on_frame() {
  // CanPause blocks the key in both directions, but not a direct call to ResumeGame.
  if (!input().key_pressed(engine::Key::Escape) || !CanPause) return;
  IsPaused = !IsPaused;
  if (IsPaused) {
    engine().set_time_scale(0);
    if (PauseMenuUI) PauseMenuUI->set_active(true);
    set_audio_paused(true);
  } else {
    ResumeGame();
  }
}

void PauseManager::ResumeGame() {
  IsPaused = false;
  engine().set_time_scale(1);
  if (PauseMenuUI) PauseMenuUI->set_active(false);
  set_audio_paused(false);
}

void PauseManager::set_audio_paused(bool on) {
  if (auto* audio = engine().system<engine::AudioSystem>()) audio->set_paused_all(on);
}
