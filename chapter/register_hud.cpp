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
  NS_REGISTER(registry, PanelSetup);
  NS_REGISTER(registry, PanelDeath);
  NS_REGISTER(registry, PanelSafeZone);
  NS_REGISTER(registry, PanelAchievements);
  NS_REGISTER(registry, infoboxText);
  NS_REGISTER(registry, IcoBankaEnergy);
  NS_REGISTER(registry, IcoShoot);
  NS_REGISTER(registry, IcoDown);
  NS_REGISTER(registry, IcoCamera);
  NS_REGISTER(registry, IcoPresent);
  NS_REGISTER(registry, IcoDropDown);
  NS_REGISTER(registry, IcoSetup);
  NS_REGISTER(registry, ShowMe);
}

}  // namespace chapter
