// Registers the escapes, zones and hint triggers.
#include "chapter/register_areas.h"

#include "chapter/chapters/ActionCar.h"
#include "chapter/chapters/Game2FinishMost.h"
#include "chapter/chapters/HelpCar.h"
#include "chapter/chapters/HelpDiraPol.h"
#include "chapter/chapters/HelpSafeZona.h"
#include "chapter/chapters/HelpSafeZona2.h"
#include "chapter/chapters/HelpShkaff.h"
#include "chapter/chapters/Zone1.h"
#include "chapter/chapters/Zone2.h"
#include "chapter/chapters/canoe.h"
#include "chapter/chapters/game2MostDeathTtrigger.h"
#include "chapter/chapters/game2PaTrigger.h"
#include "chapter/chapters/game2PaTrigger2.h"
#include "engine/core/Registry.h"

namespace chapter {

void register_escapes(engine::Registry& registry) {
  NS_REGISTER(registry, ActionCar);
  NS_REGISTER(registry, canoe);
  NS_REGISTER(registry, Game2FinishMost);
  NS_REGISTER(registry, game2MostDeathTtrigger);
  NS_REGISTER(registry, Zone1);
  NS_REGISTER(registry, Zone2);
  NS_REGISTER(registry, game2PaTrigger);
  NS_REGISTER(registry, game2PaTrigger2);
  NS_REGISTER(registry, HelpCar);
  NS_REGISTER(registry, HelpDiraPol);
  NS_REGISTER(registry, HelpSafeZona);
  NS_REGISTER(registry, HelpSafeZona2);
  NS_REGISTER(registry, HelpShkaff);
}

}  // namespace chapter
