/*
 * Turns the figure to the player and switches its animation through play_one.
 */
#include "chapter/chapters/BadEndFigure.h"

#include "chapter/chapters/FigureAnimation.h"

namespace chapter {

void BadEndFigure::turn_to_player() {
  if (!Player) return;
  engine::Vec3 me = object().position();
  engine::Vec3 to = Player->position() - me;
  to.y = 0;
  // Standing on the same spot gives no direction to normalize.
  if (to.length() < 1e-4f) return;
  engine::Quat facing = engine::Quat::look_rotation(to.normalized());
  // From 90 degrees off, the first frame turns 9, the next 8.1.
  object().set_rotation(engine::Quat::slerp(object().rotation(), facing, 0.1f));
}

void BadEndFigure::play(const char* name) {
  if (!animator_) animator_ = object().get_in_children<engine::Animator>(true);
  play_one(animator_, currentAnimation, name, k_grandparent_bools);
}

}  // namespace chapter
