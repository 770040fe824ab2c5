// Registers the dog.
#include "chapter/register_areas.h"

#include "chapter/actors/BadEndDog.h"
#include "chapter/actors/DogGrandpa.h"
#include "engine/core/Registry.h"

namespace chapter {

// No header here bears the names of the three numbered dogs, yet each is a type of its own and
// needs its own line.
void register_dog(engine::Registry& registry) {
  registry.add<DogGrandpa>("DogGrandpa");
  registry.add<chapter1dog1>("chapter1dog1");
  registry.add<chapter1dog2>("chapter1dog2");
  registry.add<chapter1dog3>("chapter1dog3");
}

}  // namespace chapter
