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
  registry.add<WallBreak>("WallBreak");
  registry.add<ActionBox>("ActionBox");
  registry.add<ActionBochka>("ActionBochka");
  // Each bolt group needs its own class, because the constructor without arguments is what picks
  // the group's traits. A fifth group would need a new class, a traits record and a line here.
  registry.add<screwObject>("screwObject");
  registry.add<screwObject2>("screwObject2");
  registry.add<screwObject3>("screwObject3");
  registry.add<screwObject4>("screwObject4");
  registry.add<ActionWood>("ActionWood");
  registry.add<warbench>("warbench");
  // Breaks nothing: it is the trigger volume that sets tCanvasUpDown.
  registry.add<Ventilyaciya>("Ventilyaciya");
}

}  // namespace chapter
