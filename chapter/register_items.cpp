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

// A new item takes two edits in this file: its header among the includes and an add line here.
// Without the header the type is unknown and the build fails; without the line the file still
// builds, but this function leaves the class unregistered.
void register_items(engine::Registry& registry) {
  registry.add<Axe>("Axe");
  registry.add<Crowbar>("Crowbar");
  registry.add<Knife>("Knife");
  registry.add<Kusachki>("Kusachki");
  registry.add<Molotok>("Molotok");
  registry.add<Saw>("Saw");
  registry.add<Screwdriver>("Screwdriver");
  registry.add<wrench01>("wrench01");
  registry.add<canoePaddle>("canoePaddle");
  registry.add<KeyDark>("KeyDark");
  registry.add<KeyGreen>("KeyGreen");
  registry.add<KeyRed>("KeyRed");
  registry.add<keycar>("keycar");
  registry.add<tabcode>("tabcode");
  registry.add<wheel1>("wheel1");
  registry.add<wheel2>("wheel2");
  registry.add<jerrycan>("jerrycan");
  // The bare name map means the item class. A using-directive for namespace std that reaches this
  // function could make it ambiguous with std::map.
  registry.add<map>("map");
  registry.add<meat>("meat");
  registry.add<WoodGM>("WoodGM");
  registry.add<Pistol>("Pistol");
  registry.add<Battery>("Battery");
  // BankaEnergy, like PartPistol below, is also the name of an integer counter in VariblesGlobal.
  // Here both are types, as the template argument requires.
  registry.add<BankaEnergy>("BankaEnergy");
  registry.add<PartPistol>("PartPistol");
  registry.add<Gvozi>("Gvozi");
  // Wood and WoodGM, ladder and ladderBroken, and meat and meatbig are pairs of separate types,
  // each with its own header and line.
  registry.add<Wood>("Wood");
  registry.add<ladderBroken>("ladderBroken");
  registry.add<ladder>("ladder");
  registry.add<meatbig>("meatbig");
  registry.add<RadioAchiv>("RadioAchiv");
  registry.add<RedCabel>("RedCabel");
  registry.add<trigger>("trigger");
}

}  // namespace chapter
