/*
 * Plays the other bad ending on the same step timeline: each step shifts lookPosition at its own
 * rate, and late steps start the attack, the kick and the death panel. The figure is reached only
 * through chapter1granny1granny::Action, set at step 9.
 */
#include "chapter/chapters/chapter1granny1.h"

#include "chapter/chapters/chapter1granny1granny.h"
#include "engine/core/Engine.h"

void chapter1granny1::on_first_frame() {
  if (!plays_ending(0)) return;
  take_up("LookCamera1");
}

void chapter1granny1::on_frame() {
  if (removed_) return;  // the other grandparent's ending
  const float dt = time().delta;
  if (carryTime > 0) {
    carryTime -= dt;
    bodyPosition.x += 2.0f * dt;
  }
  if (lookTarget) object().look_at(lookTarget->position());
  advance_steps();
  switch (step) {
    case 0: lookPosition.x += 2.0f * dt; break;
    case 1: lookPosition.x += 3.0f * dt; break;
    case 2:
    case 4: lookPosition.x += 2.0f * dt; lookPosition.z -= 0.15f * dt; break;
    case 3: lookPosition.x += 1.6f * dt; lookPosition.z += 0.3f * dt; break;
    case 6:
      if (voice) voice->set_volume(0);
      lookPosition.z -= 5.0f * dt;
      lookPosition.y -= 1.2f * dt;
      break;
    case 7:
      lookPosition.x += 7.0f * dt;
      lookPosition.z += 6.2f * dt;
      lookPosition.y += 0.003f * dt;
      // The body rises too: 0.8 per second over the 1.1 s of this step lifts it by about 0.88.
      bodyPosition.y += 0.8f * dt;
      break;
    // Written on every frame of the step, which is harmless because the value stays the same.
    case 9: chapter1granny1granny::Action = 1; break;
    case 10:
      if (!kickDone) {
        kickDone = true;
        engine().spawn("sound/kickSound");
        engine().spawn("soundHuman/SoundGrannyLaught2");
        push(object().right() * 100.0f);
      }
      break;
    case 12:
      if (!endDone) {
        endDone = true;
        engine().spawn("sound/deadman");
        if (engine::SceneObject* panel = engine().spawn("UI/PanelDeath", engine().find("Canvas")))
          panel->set_name("mPanelDead");
      }
      break;
    default:
      break;
  }
  place_look_target();
  // From step 10 on the position is left alone, so that the kick's push can carry the object away
  // instead of being overwritten each frame.
  if (step <= 9) object().set_position(bodyPosition);
}
