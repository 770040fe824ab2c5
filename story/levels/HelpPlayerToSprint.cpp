/*
 * Decides once, on the first frame, whether the hint shows; a later change of DiedOnce has no
 * effect until the behaviour starts again. The hint is destroyed after its time, not just hidden.
 */
#include "story/levels/HelpPlayerToSprint.h"

#include "engine/core/Engine.h"
#include "story/levels/LevelHelpers.h"

void HelpPlayerToSprint::describe(engine::Describe<HelpPlayerToSprint>& d) {
  d.NS_FIELD(HelpUI).required().NS_OP(DestroyHelpUI).NS_RECORD(DiedOnce);
}

void HelpPlayerToSprint::on_first_frame() {
  if (DiedOnce) {
    story::show(HelpUI);
    invoke("DestroyHelpUI", 3.0f);
  } else {
    story::hide(HelpUI);
  }
}

void HelpPlayerToSprint::DestroyHelpUI() {
  if (HelpUI) engine().destroy(*HelpUI);
}
