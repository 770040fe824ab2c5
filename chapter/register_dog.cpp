// Registers the dog.
#include "chapter/register_areas.h"

#include "chapter/actors/BadEndDog.h"
#include "chapter/actors/DogGrandpa.h"
#include "engine/core/Registry.h"

namespace chapter {

void register_dog(engine::Registry& registry) {
  NS_REGISTER(registry, DogGrandpa);
  NS_REGISTER(registry, chapter1dog1);
  NS_REGISTER(registry, chapter1dog2);
  NS_REGISTER(registry, chapter1dog3);
}

}  // namespace chapter
