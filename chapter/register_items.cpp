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
  NS_REGISTER(registry, Axe);
  NS_REGISTER(registry, Crowbar);
  NS_REGISTER(registry, Knife);
  NS_REGISTER(registry, Kusachki);
  NS_REGISTER(registry, Molotok);
  NS_REGISTER(registry, Saw);
  NS_REGISTER(registry, Screwdriver);
  NS_REGISTER(registry, wrench01);
  NS_REGISTER(registry, canoePaddle);
  NS_REGISTER(registry, KeyDark);
  NS_REGISTER(registry, KeyGreen);
  NS_REGISTER(registry, KeyRed);
  NS_REGISTER(registry, keycar);
  NS_REGISTER(registry, tabcode);
  NS_REGISTER(registry, wheel1);
  NS_REGISTER(registry, wheel2);
  NS_REGISTER(registry, jerrycan);
  NS_REGISTER(registry, map);
  NS_REGISTER(registry, meat);
  NS_REGISTER(registry, WoodGM);
  NS_REGISTER(registry, Pistol);
  NS_REGISTER(registry, Battery);
  NS_REGISTER(registry, BankaEnergy);
  NS_REGISTER(registry, PartPistol);
  NS_REGISTER(registry, Gvozi);
  NS_REGISTER(registry, Wood);
  NS_REGISTER(registry, ladderBroken);
  NS_REGISTER(registry, ladder);
  NS_REGISTER(registry, meatbig);
  NS_REGISTER(registry, RadioAchiv);
  NS_REGISTER(registry, RedCabel);
  NS_REGISTER(registry, trigger);
}

}  // namespace chapter
