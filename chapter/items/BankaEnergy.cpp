/*
 * Raises the BankaEnergy count on a pickup and brings the label, the notice and the icon in line
 * with it.
 */
#include "chapter/items/BankaEnergy.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/Labels.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

void BankaEnergy::describe(engine::Describe<BankaEnergy>& d) {
  chapter::describe_pickup(d);
  d.spawns("UI/IcoBankaEnergy").spawns(chapter::k_infobox_template);
}

void BankaEnergy::Take() {
  ++VariblesGlobal::BankaEnergy;
  chapter::set_label(engine(), "TextBankaEnergy", chapter::decimal(VariblesGlobal::BankaEnergy));
  notice(VariblesGlobalText::Text57);
  // One icon serves repeated pickups: a second pickup finds the first icon, even an inactive one,
  // and only raises the number.
  if (!engine().find_including_inactive("IcoBankaEnergy"))
    chapter::spawn_on_canvas(engine(), "UI/IcoBankaEnergy", "IcoBankaEnergy");
  remove();
}
