// Registers the bad endings.
#include "chapter/register_areas.h"

#include "chapter/chapters/chapter1grandpa1.h"
#include "chapter/chapters/chapter1grandpa1grandpa.h"
#include "chapter/chapters/chapter1granny1.h"
#include "chapter/chapters/chapter1granny1granny.h"
#include "engine/core/Registry.h"

namespace chapter {

// Each string equals its class name but is written separately, so renaming a class leaves its
// registered name as it was unless the string is changed too.
void register_badendings(engine::Registry& registry) {
  registry.add<chapter1grandpa1>("chapter1grandpa1");
  registry.add<chapter1grandpa1grandpa>("chapter1grandpa1grandpa");
  registry.add<chapter1granny1>("chapter1granny1");
  registry.add<chapter1granny1granny>("chapter1granny1granny");
}

}  // namespace chapter
