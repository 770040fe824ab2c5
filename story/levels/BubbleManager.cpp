/*
 * Plays the optional opening burst by activating the particle object and then triggering it.
 */
#include "story/levels/BubbleManager.h"

#include "engine/core/SceneObject.h"
#include "story/levels/BubbleParticles.h"

void BubbleManager::on_first_frame() {
  if (!DoBubbleOnAwake) return;
  // Comes first, so that the burst starts on an object already made active.
  if (_BubbleParticleObject) _BubbleParticleObject->set_active(true);
  if (_BubbleParticles) _BubbleParticles->TriggerBubbles();
}

void BubbleManager::TurnoffBubble() {
  if (_BubbleParticleObject) _BubbleParticleObject->set_active(false);
}
