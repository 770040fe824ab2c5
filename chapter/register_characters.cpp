// Registers the character screens.
#include "chapter/register_areas.h"

#include "chapter/chapters/ChInfoDog.h"
#include "chapter/chapters/ChInfoMa.h"
#include "chapter/chapters/ChInfoMain.h"
#include "chapter/chapters/ChInfoPa.h"
#include "engine/core/Registry.h"

namespace chapter {

// The template argument picks the class and the string gives its registered name. The compiler
// checks only the first, so a misspelt string still builds.
void register_characters(engine::Registry& registry) {
  registry.add<ChInfoMain>("ChInfoMain");
  registry.add<ChInfoMa>("ChInfoMa");
  registry.add<ChInfoPa>("ChInfoPa");
  registry.add<ChInfoDog>("ChInfoDog");
}

}  // namespace chapter
