/*
 * Shows the fade object first and leaves the load to a delayed call, so the fade has time on
 * screen.
 */
#include "story/levels/GrumbaldAnimationManager.h"

#include "engine/core/Engine.h"
#include "story/levels/LevelHelpers.h"

void GrumbaldAnimationManager::FadeIn() {
  story::show(FadeInGB);
  invoke("GoNextScene", 1.3f);
}

void GrumbaldAnimationManager::GoNextScene() { engine().load_scene("AnimationChaseScene 1"); }
