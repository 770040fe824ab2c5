/*
 * Fills the panel once, on its first frame, from the global texts and achievement flags. Later
 * changes to the flags do not reach a panel that is already up.
 */
#include "chapter/ui/PanelAchievements.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/Labels.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

void PanelAchievements::describe(engine::Describe<PanelAchievements>& d) {
  for (const char* n : {"TextAchive1", "TextAchive2", "TextAchive3", "TextAchive4", "Acheck1", "Acheck2", "Acheck3",
                        "Acheck4"})
    d.looks_up(n);
}

void PanelAchievements::on_first_frame() {
  chapter::set_label(engine(), "TextAchive1", VariblesGlobalText::Text58);
  // The caption numbers do not follow the achievement numbers: the second takes Text60 and the
  // third Text59.
  chapter::set_label(engine(), "TextAchive2", VariblesGlobalText::Text60);
  chapter::set_label(engine(), "TextAchive3", VariblesGlobalText::Text59);
  chapter::set_label(engine(), "TextAchive4", VariblesGlobalText::Text61);
  const int earned[] = {VariblesGlobal::Achievement1, VariblesGlobal::Achievement2, VariblesGlobal::Achievement3,
                        VariblesGlobal::Achievement4};
  // Must stay in the order of `earned`, since one index serves both: Achievement3 at 0 removes
  // "Acheck3".
  const char* ticks[] = {"Acheck1", "Acheck2", "Acheck3", "Acheck4"};
  for (int i = 0; i < 4; ++i)
    if (earned[i] == 0)
      if (engine::SceneObject* tick = engine().find_including_inactive(ticks[i])) engine().destroy(*tick);
}
