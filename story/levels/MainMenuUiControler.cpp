/*
 * Runs the main menu by switching scene objects and animator bools, with delayed calls for
 * whatever must wait. StartAniamtion queues the whole intro at once, each step timed from that
 * moment and not from the step before. The steps talk to on_frame through two flags,
 * menuMusicFading and animationMusicFading, which lower the volumes a little each frame; nothing
 * here clears them, so a fade goes on until the scene is left.
 */
#include "story/levels/MainMenuUiControler.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "services/platform/PlatformHub.h"
#include "story/levels/BubbleParticles.h"
#include "story/levels/LevelHelpers.h"

void MainMenuUiControler::describe(engine::Describe<MainMenuUiControler>& d) {
  using M = MainMenuUiControler;
  d.loads("StartStoryB")
      .NS_FIELD(Skl)
      .NS_FIELD(ExitFadeIn)
      .NS_FIELD(Music)
      .NS_FIELD(AnimationMusic)
      .NS_FIELD(OverMouse)
      .NS_FIELD(Click)
      .NS_FIELD(FizzwickSC)
      .NS_FIELD(MainMenuSC)
      .NS_FIELD(SettingSC)
      .NS_FIELD(DownSC)
      .NS_FIELD(CameraAnim)
      .NS_FIELD(bubbleParticles)
      .NS_STATE(menuMusicFading)
      .NS_STATE(animationMusicFading)
      .NS_OP(Exit).leads_out()
      .NS_OP(Settings)
      .NS_OP(Back)
      .NS_OP(StartAniamtion).leads_out()
      .NS_OP(TurnDownMusicSong)
      .NS_OP(MoreGames)
      .NS_OP(StartAnimationMusic2)
      .NS_OP(CamAnimationMoreDown)
      .NS_OP(SetFizzwickSCTrue)
      .NS_OP(StartTheGame).leads_out()
      .NS_OP(GoNextLevel).leads_out()
      // Private steps, registered so that the intro's delayed calls reach them.
      .NS_OP(TurnOffSettings)
      .NS_OP(TurnOffMainMenu);
}

using story::set_active;

void MainMenuUiControler::on_first_frame() {
  // Master volume and time scale belong to the engine, not to this scene, so both are set afresh;
  // a pause, for one, works by setting the time scale to 0.
  if (auto* audio = engine().system<engine::AudioSystem>()) audio->set_master_volume(1);
  engine().set_time_scale(1);
  set_active(Skl, false);
  set_active(FizzwickSC, false);
  set_active(MainMenuSC, true);
  set_active(SettingSC, false);
  set_active(DownSC, false);
}

void MainMenuUiControler::on_frame() {
  const float dt = time().delta;
  if (menuMusicFading) {
    // The volume falls by 0.2 a second whatever the frame rate: from 1 it takes 5 s to reach 0.
    if (Music) Music->set_volume(Music->volume() + dt * -0.1f * 2);
    // The button sounds are muted at once, without a fade.
    if (Click) Click->mute = true;
    if (OverMouse) OverMouse->mute = true;
  }
  // This fade runs at 0.175 a second, so a full volume lasts about 5.7 s; begun at 9.5 s into the
  // intro, it ends near 15.2 s, before the scene changes at 18.2 s.
  if (animationMusicFading && AnimationMusic) AnimationMusic->set_volume(AnimationMusic->volume() + dt * -0.07f * 2.5f);
}

void MainMenuUiControler::Exit() { device().quit(); }

void MainMenuUiControler::Settings() {
  if (CameraAnim) CameraAnim->set_bool("GoSettings", true);
  set_active(SettingSC, true);
}

void MainMenuUiControler::Back() {
  if (CameraAnim) CameraAnim->set_bool("GoSettings", false);
  // The panel stays up for one more second so that it does not vanish while the camera is still
  // turning away.
  invoke("TurnOffSettings", 1.0f);
}

void MainMenuUiControler::TurnOffSettings() { set_active(SettingSC, false); }

void MainMenuUiControler::StartAniamtion() {
  set_active(DownSC, true);
  if (CameraAnim) CameraAnim->set_bool("GoDown", true);
  menuMusicFading = true;
  // The names must match operations registered in describe, including the private TurnOffMainMenu.
  // The menu panel is hidden only after 2 s, when the camera has begun its descent.
  invoke("TurnOffMainMenu", 2.0f);
  invoke("StartAnimationMusic2", 2.0f);
  invoke("CamAnimationMoreDown", 9.5f);
  invoke("SetFizzwickSCTrue", 11.5f);
  invoke("StartTheGame", 16.5f);
  invoke("GoNextLevel", 18.2f);
}

void MainMenuUiControler::TurnOffMainMenu() { set_active(MainMenuSC, false); }

void MainMenuUiControler::StartAnimationMusic2() { set_active(Skl, true); }

void MainMenuUiControler::CamAnimationMoreDown() {
  if (bubbleParticles) bubbleParticles->TriggerBubbles();
  if (CameraAnim) CameraAnim->set_bool("GoDownM", true);
  animationMusicFading = true;
}

void MainMenuUiControler::SetFizzwickSCTrue() { set_active(FizzwickSC, true); }

void MainMenuUiControler::StartTheGame() {
  set_active(ExitFadeIn, true);
  // Already set when the intro got here through StartAniamtion; it matters when this operation is
  // called by itself.
  menuMusicFading = true;
}

void MainMenuUiControler::GoNextLevel() { engine().load_scene("StartStoryB"); }

void MainMenuUiControler::TurnDownMusicSong() { animationMusicFading = true; }

void MainMenuUiControler::MoreGames() {
  // The hub may be absent from a run, in which case the button only logs a warning.
  if (auto* hub = engine().system<services::PlatformHub>())
    hub->open_other_game_page();
  else
    log().warning("MainMenuUiControler: no platform services in this run; the store page is not opened");
}
