#pragma once
// The main menu: the menu panel, the settings panel that the menu camera
// turns to, and the intro that starts the story. The intro is a chain of
// delayed calls from StartAniamtion: the camera descends (animator bools
// "GoDown", then "GoDownM"), the menu music fades, bubbles burst, the cook's
// picture shows, the screen fades to black and, 18.2 s after the start,
// "StartStoryB" loads. Once started it cannot be stopped.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class BubbleParticles;

class MainMenuUiControler : public engine::Behaviour {
 public:
  engine::SceneObject* Skl = nullptr;         // shown 2 s into the intro
  engine::SceneObject* ExitFadeIn = nullptr;  // the closing fade to black
  engine::AudioSource* Music = nullptr;       // the menu music
  engine::AudioSource* AnimationMusic = nullptr;  // the music of the intro
  engine::AudioSource* OverMouse = nullptr;   // button hover sound
  engine::AudioSource* Click = nullptr;       // button click sound
  engine::SceneObject* FizzwickSC = nullptr;  // the cook's picture
  engine::SceneObject* MainMenuSC = nullptr;  // the main menu panel
  engine::SceneObject* SettingSC = nullptr;   // the settings panel
  engine::SceneObject* DownSC = nullptr;      // shown when the intro starts
  engine::Animator* CameraAnim = nullptr;     // bools "GoSettings", "GoDown", "GoDownM"
  BubbleParticles* bubbleParticles = nullptr; // optional

  bool menuMusicFading = false;
  bool animationMusicFading = false;

  void on_first_frame() override;
  void on_frame() override;

  void Exit();
  void Settings();
  void Back();
  void StartAniamtion();
  void TurnDownMusicSong();
  void MoreGames();

  // Steps of the intro, run by delayed calls.
  void StartAnimationMusic2();
  void CamAnimationMoreDown();
  void SetFizzwickSCTrue();
  void StartTheGame();
  void GoNextLevel();

  static void describe(engine::Describe<MainMenuUiControler>& d);

 private:
  void TurnOffSettings();
  void TurnOffMainMenu();
};
