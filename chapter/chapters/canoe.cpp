/*
 * The press decides whether the paddle is in hand, and only a release that completes an accepted
 * press leads on to the ending.
 */
#include "chapter/chapters/canoe.h"

#include "chapter/chapters/EscapeZone.h"
#include "chapter/flow/AdFront.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

void canoe::on_first_frame() { tap.find_player(engine()); }

void canoe::on_pointer_down() {
  if (!tap.pressed(object(), k_reach)) return;
  if (VariblesGlobal::SelectObject == "canoePaddle") tap.accept(time().clock);
  else chapter::ShowInfoBox(engine(), VariblesGlobalText::Text46);
}

void canoe::on_pointer_up() {
  if (!tap.released(object(), k_reach, time().clock)) return;
  // Set before the scene loads, since the endings there choose by this number; the bridge ending,
  // for one, stays only on 1.
  VariblesGlobal::game2_Final = 0;
  chapter::record_escape(engine(), VariblesGlobal::Achievement3, 2);
  chapter::showinters(engine());
  engine().load_scene("final2");
}
