#include "chapter/ui/IcoSetup.h"

#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

void IcoSetup::describe(engine::Describe<IcoSetup>& d) { d.NS_OP(ShowSetup).spawns("UI/PanelSetup"); }

void IcoSetup::ShowSetup() {
  // One panel at a time: a second copy would stay behind when the first is closed.
  if (engine().find_including_inactive("PanelSetup")) return;
  chapter::spawn_on_canvas(engine(), "UI/PanelSetup", "PanelSetup");
}
