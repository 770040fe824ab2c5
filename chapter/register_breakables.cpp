// Registers the breakables, bolts and workbench.
#include "chapter/register_areas.h"

#include "chapter/items/ActionBochka.h"
#include "chapter/items/ActionBox.h"
#include "chapter/items/ActionWood.h"
#include "chapter/items/Ventilyaciya.h"
#include "chapter/items/WallBreak.h"
#include "chapter/items/screwObject.h"
#include "chapter/items/warbench.h"
#include "engine/core/Registry.h"

namespace chapter {

void register_breakables(engine::Registry& registry) {
  NS_REGISTER(registry, WallBreak);
  NS_REGISTER(registry, ActionBox);
  NS_REGISTER(registry, ActionBochka);
  NS_REGISTER(registry, screwObject);
  NS_REGISTER(registry, screwObject2);
  NS_REGISTER(registry, screwObject3);
  NS_REGISTER(registry, screwObject4);
  NS_REGISTER(registry, ActionWood);
  NS_REGISTER(registry, warbench);
  NS_REGISTER(registry, Ventilyaciya);
}

}  // namespace chapter
