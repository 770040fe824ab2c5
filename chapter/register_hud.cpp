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
  registry.add<PanelSetup>("PanelSetup");
  registry.add<PanelDeath>("PanelDeath");
  registry.add<PanelSafeZone>("PanelSafeZone");
  registry.add<PanelAchievements>("PanelAchievements");
  // This is the class from chapter/ui/infoboxText.h. VariblesGlobal has a string field of the same
  // name, but that one is reached only through its class, so the two do not clash.
  registry.add<infoboxText>("infoboxText");
  registry.add<IcoBankaEnergy>("IcoBankaEnergy");
  registry.add<IcoShoot>("IcoShoot");
  registry.add<IcoDown>("IcoDown");
  registry.add<IcoCamera>("IcoCamera");
  registry.add<IcoPresent>("IcoPresent");
  // IcoDropDown and the IcoDown registered above are different classes. Mixing up type and string
  // between them would still build, but would register one class under the other's name.
  registry.add<IcoDropDown>("IcoDropDown");
  registry.add<IcoSetup>("IcoSetup");
  registry.add<ShowMe>("ShowMe");
}

}  // namespace chapter
