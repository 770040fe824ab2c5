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

void register_sequences(engine::Registry& registry) {
  NS_REGISTER(registry, PromoStart);
  NS_REGISTER(registry, PromoGame2);
  NS_REGISTER(registry, Game2Canoe);
  NS_REGISTER(registry, game2WalkFinish);
  NS_REGISTER(registry, game2FinishTaxi);
  NS_REGISTER(registry, bmwx5);
  NS_REGISTER(registry, Game2FinishPromo);
}

}  // namespace chapter
