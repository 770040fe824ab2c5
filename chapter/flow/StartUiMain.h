#pragma once
// The chapter game's start menu (scene "main"): the title pictures of the
// grandfather, the grandmother and the dog slide in one after another; on
// the first visit of a run the button panel "Panel2" appears 3 s after the
// last of them arrives. Buttons start the game (through the mode screen
// "pre-game"), open the character screens, the privacy screen, the store
// page and the achievements and language panels. The phone's back button
// quits.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class RectPlacement;
}

class StartUiMain : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> revealPanel;        // "Panel2"
  engine::Ref<engine::SceneObject> achievementsPanel;  // "PanelAchievements"
  engine::Ref<engine::SceneObject> languagePanel;      // "PanelLanguage"
  engine::Ref<engine::SceneObject> grannyImage;        // "ImageBG_granny"
  engine::Ref<engine::SceneObject> grandpaImage;       // "ImageBG_grandpa"
  engine::Ref<engine::SceneObject> dogImage;           // "GermanDog"
  float grannyTargetX = 0;
  float grandpaTargetX = 0;
  float dogTargetY = 0;
  float slideSpeed = 0;   // screen width / 6, in screen pixels per second
  float revealDelay = 3;
  int revealDone = 0;
  bool startRequested = false;

  static void describe(engine::Describe<StartUiMain>& d);

  void on_first_frame() override;
  void on_frame() override;

  void StartGame();
  void ShowPolicy();
  void RateGame();
  void ExitApp();
  void Disqord();
  void infoCharacters();
  void ShowAchivments();
  void HideAchivements();
  void ShowLanguagePanel();

 private:
  engine::Ref<engine::RectPlacement> granny_, grandpa_, dog_;
};
