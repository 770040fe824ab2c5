/*
 * Keeps the figure only when BadEndNumber is 0, turns it to the player every frame and plays the
 * attack while Action is 1.
 */
#include "chapter/chapters/chapter1granny1granny.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"

void chapter1granny1granny::on_first_frame() {
  if (VariblesGlobal::BadEndNumber != 0) {
    removed_ = true;
    engine().destroy(object());
    return;
  }
  Action = 0;
}

void chapter1granny1granny::on_frame() {
  if (removed_) return;  // the other grandparent's ending
  turn_to_player();
  if (Action == 1) play("attack");
}
