// Registers the character screens.
#include "chapter/register_areas.h"

#include "chapter/chapters/ChInfoDog.h"
#include "chapter/chapters/ChInfoMa.h"
#include "chapter/chapters/ChInfoMain.h"
#include "chapter/chapters/ChInfoPa.h"
#include "engine/core/Registry.h"

namespace chapter {

void register_characters(engine::Registry& registry) {
  NS_REGISTER(registry, ChInfoMain);
  NS_REGISTER(registry, ChInfoMa);
  NS_REGISTER(registry, ChInfoPa);
  NS_REGISTER(registry, ChInfoDog);
}

}  // namespace chapter
