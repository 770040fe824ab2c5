/*
 * Sets HumanPa::State2 on entry, but only while HumanPa::CameraPosition is set.
 */
#include "chapter/chapters/game2PaTrigger2.h"

#include "chapter/actors/HumanPa.h"

void game2PaTrigger2::entered(engine::Collider&) {
  if (HumanPa::CameraPosition) HumanPa::State2 = 1;
}
