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
  engine::Ref<engine::SceneObject> Skl;         // shown 2 s into the intro
  engine::Ref<engine::SceneObject> ExitFadeIn;  // the closing fade to black
  engine::Ref<engine::AudioSource> Music;       // the menu music
  engine::Ref<engine::AudioSource> AnimationMusic;  // the music of the intro
  engine::Ref<engine::AudioSource> OverMouse;   // button hover sound
  engine::Ref<engine::AudioSource> Click;       // button click sound
  engine::Ref<engine::SceneObject> FizzwickSC;  // the cook's picture
  engine::Ref<engine::SceneObject> MainMenuSC;  // the main menu panel
  engine::Ref<engine::SceneObject> SettingSC;   // the settings panel
  engine::Ref<engine::SceneObject> DownSC;      // shown when the intro starts
  engine::Ref<engine::Animator> CameraAnim;     // bools "GoSettings", "GoDown", "GoDownM"
  engine::Ref<BubbleParticles> bubbleParticles; // optional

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
