// Registers the items the player takes.
#include "chapter/register_areas.h"

#include "chapter/items/Axe.h"
#include "chapter/items/Crowbar.h"
#include "chapter/items/Knife.h"
#include "chapter/items/Kusachki.h"
#include "chapter/items/Molotok.h"
#include "chapter/items/Saw.h"
#include "chapter/items/Screwdriver.h"
#include "chapter/items/wrench01.h"
#include "chapter/items/canoePaddle.h"
#include "chapter/items/KeyDark.h"
#include "chapter/items/KeyGreen.h"
#include "chapter/items/KeyRed.h"
#include "chapter/items/keycar.h"
#include "chapter/items/tabcode.h"
#include "chapter/items/wheel1.h"
#include "chapter/items/wheel2.h"
#include "chapter/items/jerrycan.h"
#include "chapter/items/map.h"
#include "chapter/items/meat.h"
#include "chapter/items/WoodGM.h"
#include "chapter/items/Pistol.h"
#include "chapter/items/Battery.h"
#include "chapter/items/BankaEnergy.h"
#include "chapter/items/PartPistol.h"
#include "chapter/items/Gvozi.h"
#include "chapter/items/Wood.h"
#include "chapter/items/ladderBroken.h"
#include "chapter/items/ladder.h"
#include "chapter/items/meatbig.h"
#include "chapter/items/RadioAchiv.h"
#include "chapter/items/RedCabel.h"
#include "chapter/items/trigger.h"
#include "engine/core/Registry.h"

namespace chapter {

void register_items(engine::Registry& registry) {
  registry.add<Axe>();
  registry.add<Crowbar>();
  registry.add<Knife>();
  registry.add<Kusachki>();
  registry.add<Molotok>();
  registry.add<Saw>();
  registry.add<Screwdriver>();
  registry.add<wrench01>();
  registry.add<canoePaddle>();
  registry.add<KeyDark>();
  registry.add<KeyGreen>();
  registry.add<KeyRed>();
  registry.add<keycar>();
  registry.add<tabcode>();
  registry.add<wheel1>();
  registry.add<wheel2>();
  registry.add<jerrycan>();
  registry.add<map>();
  registry.add<meat>();
  registry.add<WoodGM>();
  registry.add<Pistol>();
  registry.add<Battery>();
  registry.add<BankaEnergy>();
  registry.add<PartPistol>();
  registry.add<Gvozi>();
  registry.add<Wood>();
  registry.add<ladderBroken>();
  registry.add<ladder>();
  registry.add<meatbig>();
  registry.add<RadioAchiv>();
  registry.add<RedCabel>();
  registry.add<trigger>();
}

}  // namespace chapter
