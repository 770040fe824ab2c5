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

// The strings repeat the class names exactly, odd spellings included: canoe starts in lower case
// and game2MostDeathTtrigger has a doubled t. Tidying a string alone would register the class
// under another name.
void register_escapes(engine::Registry& registry) {
  registry.add<ActionCar>("ActionCar");
  registry.add<canoe>("canoe");
  registry.add<Game2FinishMost>("Game2FinishMost");
  registry.add<game2MostDeathTtrigger>("game2MostDeathTtrigger");
  // Types that differ only by a final digit, such as Zone1 and Zone2 or HelpSafeZona and
  // HelpSafeZona2, are separate classes, so one line does not stand in for the other.
  registry.add<Zone1>("Zone1");
  registry.add<Zone2>("Zone2");
  registry.add<game2PaTrigger>("game2PaTrigger");
  registry.add<game2PaTrigger2>("game2PaTrigger2");
  registry.add<HelpCar>("HelpCar");
  registry.add<HelpDiraPol>("HelpDiraPol");
  registry.add<HelpSafeZona>("HelpSafeZona");
  registry.add<HelpSafeZona2>("HelpSafeZona2");
  registry.add<HelpShkaff>("HelpShkaff");
}

}  // namespace chapter
