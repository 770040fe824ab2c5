// Registers the in-game panels and HUD.
#include "chapter/register_areas.h"
#include "chapter/ui/IcoBankaEnergy.h"
#include "chapter/ui/IcoCamera.h"
#include "chapter/ui/IcoDown.h"
#include "chapter/ui/IcoDropDown.h"
#include "chapter/ui/IcoPresent.h"
#include "chapter/ui/IcoSetup.h"
#include "chapter/ui/IcoShoot.h"
#include "chapter/ui/PanelAchievements.h"
#include "chapter/ui/PanelDeath.h"
#include "chapter/ui/PanelSafeZone.h"
#include "chapter/ui/PanelSetup.h"
#include "chapter/ui/ShowMe.h"
#include "chapter/ui/infoboxText.h"
#include "engine/core/Registry.h"

namespace chapter {

void register_hud(engine::Registry& registry) {
  registry.add<PanelSetup>();
  registry.add<PanelDeath>();
  registry.add<PanelSafeZone>();
  registry.add<PanelAchievements>();
  registry.add<infoboxText>();
  registry.add<IcoBankaEnergy>();
  registry.add<IcoShoot>();
  registry.add<IcoDown>();
  registry.add<IcoCamera>();
  registry.add<IcoPresent>();
  registry.add<IcoDropDown>();
  registry.add<IcoSetup>();
  registry.add<ShowMe>();
}

}  // namespace chapter
