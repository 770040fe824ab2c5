/*
 * Gives the finale's animation small steps to call, which show or hide objects, play sounds or
 * load the next scene. The first frame hides YouUI, Nuke and ShootUI; of these only YouUI has a
 * step here that hides it again.
 */
#include "story/levels/GrumbaldAnimationManager2.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "story/levels/LevelHelpers.h"

void GrumbaldAnimationManager2::on_first_frame() {
  TurnUOff();
  story::hide(Nuke);
  story::hide(ShootUI);
}

void GrumbaldAnimationManager2::TurnUOn() { story::show(YouUI); }

void GrumbaldAnimationManager2::TurnUOff() { story::hide(YouUI); }

void GrumbaldAnimationManager2::GoBRRRR() {
  if (!BRRRR) return;
  BRRRR->play();
  BRRRR->set_volume(3);
}

void GrumbaldAnimationManager2::nukeEnd() { story::show(Nuke); }

void GrumbaldAnimationManager2::Shoot() {
  story::play(GunShot);
  story::show(ShootUI);
}

void GrumbaldAnimationManager2::finishGame() { engine().load_scene("EndUiAnimations"); }
