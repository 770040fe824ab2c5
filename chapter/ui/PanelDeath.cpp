/*
 * Holds back the way to the menu for a while after a defeat. The button is hidden on the first
 * frame and shown again by the countdown.
 */
#include "chapter/ui/PanelDeath.h"

#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/Labels.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

void PanelDeath::describe(engine::Describe<PanelDeath>& d) {
  d.NS_FIELD(menuDelay)
      .NS_STATE(mainMenuButton)
      .NS_OP(MainMenu).leads_out()
      .looks_up("TextMainMenu")
      .looks_up("MainMenu")
      .loads("main");
}

void PanelDeath::on_first_frame() {
  chapter::set_label(engine(), "TextMainMenu", VariblesGlobalText::Text31);
  // The reference is taken while the button is still active and is then used to bring it back.
  mainMenuButton = engine().find("MainMenu");
  if (mainMenuButton) mainMenuButton->set_active(false);
}

void PanelDeath::on_frame() {
  menuDelay -= time().delta;
  if (menuDelay <= 0 && mainMenuButton && !mainMenuButton->active_self()) mainMenuButton->set_active(true);
}

void PanelDeath::MainMenu() { engine().load_scene("main"); }
