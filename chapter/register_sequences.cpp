// Registers the opening and ending sequences.
#include "chapter/register_areas.h"

#include "chapter/chapters/Game2Canoe.h"
#include "chapter/chapters/Game2FinishPromo.h"
#include "chapter/chapters/PromoGame2.h"
#include "chapter/chapters/PromoStart.h"
#include "chapter/chapters/bmwx5.h"
#include "chapter/chapters/game2FinishTaxi.h"
#include "chapter/chapters/game2WalkFinish.h"
#include "engine/core/Registry.h"

namespace chapter {

// The prefix is written both Game2 and game2, as in Game2Canoe and game2WalkFinish. C++ treats
// names that differ in case as different, so take the spelling from the particular class rather
// than from its neighbour.
void register_sequences(engine::Registry& registry) {
  registry.add<PromoStart>("PromoStart");
  registry.add<PromoGame2>("PromoGame2");
  registry.add<Game2Canoe>("Game2Canoe");
  registry.add<game2WalkFinish>("game2WalkFinish");
  registry.add<game2FinishTaxi>("game2FinishTaxi");
  registry.add<bmwx5>("bmwx5");
  registry.add<Game2FinishPromo>("Game2FinishPromo");
}

}  // namespace chapter
