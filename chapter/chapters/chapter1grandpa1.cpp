/*
 * Plays one bad ending as a timeline of steps. Each frame the step is advanced, its case moves
 * lookPosition or fires a one-time event, and only then are the look target and the object placed
 * and the view turned. The figure and the dogs are driven through two shared statics,
 * chapter1grandpa1grandpa::Action and VariblesGlobal::BadEndDog1, which start at 0.
 */
#include "chapter/chapters/chapter1grandpa1.h"

#include "chapter/chapters/chapter1grandpa1grandpa.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"

void chapter1grandpa1::on_first_frame() {
  chapter1grandpa1grandpa::Action = 0;
  VariblesGlobal::BadEndDog1 = 0;
  if (!plays_ending(1)) return;
  take_up("LookCamera2");
}

void chapter1grandpa1::on_frame() {
  if (removed_) return;  // the other grandparent's ending
  const float dt = time().delta;
  if (carryTime > 0) {
    carryTime -= dt;
    bodyPosition.z -= 0.8f * dt;
  }
  advance_steps();
  switch (step) {
    case 0: lookPosition.z -= 0.6f * dt; break;
    case 1: lookPosition.z -= 0.2f * dt; break;
    case 2: lookPosition.z -= 0.4f * dt; lookPosition.x -= 0.2f * dt; break;
    case 3: lookPosition.z -= 1.0f * dt; lookPosition.x += 0.5f * dt; break;
    case 4: lookPosition.z -= 1.0f * dt; lookPosition.x -= 0.2f * dt; break;
    case 6:
      if (voice) voice->set_volume(0);
      // A step lasts many frames, so each event has its own flag; without it the sounds and the
      // push would repeat every frame.
      if (!droppedDone) {
        droppedDone = true;
        engine().spawn("soundHuman/SoundGrannyLaught1");
        engine().spawn("sound/SoundDropMe");
        chapter1grandpa1grandpa::Action = 1;
        push(object().forward() * -600.0f);  // the player is dropped
      }
      break;
    case 7:
      if (!bodyRemovedDone) {
        bodyRemovedDone = true;
        remove_body();
      }
      break;
    case 8:
      if (!whistleDone) {
        whistleDone = true;
        engine().spawn("soundHuman/SoundSvist");
        engine().spawn("soundHuman/SoundDogs");
        VariblesGlobal::BadEndDog1 = 1;  // the dogs run to "GrandPa1"
      }
      // Over the 2 s of this step the look target travels about 44 along -z and sinks by 2.
      lookPosition.z -= 22.0f * dt;
      lookPosition.y -= 1.0f * dt;
      break;
    case 12:
      if (!endDone) {
        endDone = true;
        engine().spawn("sound/deadman");
      }
      break;
    default:
      break;
  }
  place_look_target();
  // The carried position is written through step 5 only; written later, it would undo the movement
  // that the push at step 6 gives the object.
  if (step <= 5) object().set_position(bodyPosition);
  if (lookTarget) object().look_at(lookTarget->position());
}
