/*
 * Undoes hiding in one press; without a camera the flag is still cleared and the button still
 * goes.
 */
#include "chapter/ui/ShowMe.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/physics/Camera.h"

void ShowMe::describe(engine::Describe<ShowMe>& d) { d.NS_FIELD(Cam).NS_OP(ShowMePls); }

void ShowMe::ShowMePls() {
  VariblesGlobal::PlayerHide = 0;
  if (Cam) Cam->set_enabled(false);
  engine().destroy(object());
}
