/*
 * Runs the figure as a small state machine on the static Action, which the camera sets to 1 and
 * which this code then moves on to 2 and 3 as its timers run out.
 */
#include "chapter/chapters/chapter1grandpa1grandpa.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"

void chapter1grandpa1grandpa::on_first_frame() {
  if (VariblesGlobal::BadEndNumber != 1) {
    removed_ = true;
    engine().destroy(object());
    return;
  }
  Action = 0;
  figurePosition = object().position();
}

void chapter1grandpa1grandpa::on_frame() {
  if (removed_) return;  // the other grandparent's ending
  turn_to_player();
  const float dt = time().delta;
  switch (Action) {
    case 1:
      play("walk");
      // At 1 per second for the default walkTime of 2 s, he ends about 2 further along -z.
      figurePosition.z -= 1.0f * dt;
      object().set_position(figurePosition);
      walkTime -= dt;
      if (walkTime <= 0) Action = 2;
      break;
    case 2:
      play("search");
      searchTime -= dt;
      if (searchTime <= 0) {
        Action = 3;
        play("idle");
      }
      break;
    case 3:
      play("idle");
      break;
    default:
      break;
  }
}
