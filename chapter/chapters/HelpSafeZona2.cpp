/*
 * Shows the safe-zone panel, then destroys the trigger so it cannot fire again.
 */
#include "chapter/chapters/HelpSafeZona2.h"

#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

void HelpSafeZona2::entered(engine::Collider&) {
  chapter::spawn_on_canvas(engine(), "UI/PanelSafeZone", "PanelSafeZone");
  engine().destroy(object());
}
