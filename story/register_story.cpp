#include "story/register_story.h"

#include "engine/core/Registry.h"

namespace story {

void register_story(engine::Registry& registry) {
  // Behaviours are added here as they are built, in dependency order
  // (a base class before the classes that derive from it).
  (void)registry;
}

}  // namespace story
