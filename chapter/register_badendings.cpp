// Registers the bad endings.
#include "chapter/register_areas.h"

#include "chapter/chapters/chapter1grandpa1.h"
#include "chapter/chapters/chapter1grandpa1grandpa.h"
#include "chapter/chapters/chapter1granny1.h"
#include "chapter/chapters/chapter1granny1granny.h"
#include "engine/core/Registry.h"

namespace chapter {

void register_badendings(engine::Registry& registry) {
  NS_REGISTER(registry, chapter1grandpa1);
  NS_REGISTER(registry, chapter1grandpa1grandpa);
  NS_REGISTER(registry, chapter1granny1);
  NS_REGISTER(registry, chapter1granny1granny);
}

}  // namespace chapter
