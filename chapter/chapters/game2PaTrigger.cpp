/*
 * Entering and touching end alike: the arrival is recorded in game2_PosGrandPA and the marker
 * removes itself.
 */
#include "chapter/chapters/game2PaTrigger.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"

void game2PaTrigger::entered(engine::Collider&) {
  VariblesGlobal::game2_PosGrandPA = 1;
  engine().destroy(object());
}

void game2PaTrigger::on_contact(engine::Contact& c) {
  if (c.other_object().compare_tag("Bot")) entered(*c.collider);
}
