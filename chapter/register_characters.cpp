// Registers the character screens.
#include "chapter/register_areas.h"

#include "chapter/chapters/ChInfoDog.h"
#include "chapter/chapters/ChInfoMa.h"
#include "chapter/chapters/ChInfoMain.h"
#include "chapter/chapters/ChInfoPa.h"
#include "engine/core/Registry.h"

namespace chapter {

void register_characters(engine::Registry& registry) {
  registry.add<ChInfoMain>();
  registry.add<ChInfoMa>();
  registry.add<ChInfoPa>();
  registry.add<ChInfoDog>();
}

}  // namespace chapter
