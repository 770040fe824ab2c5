// Registers the cut-scene sequencers.
#include "story/register_areas.h"

#include "engine/core/Registry.h"
#include "story/levels/AnimationManager.h"
#include "story/levels/GrumbaldAnimationManager.h"
#include "story/levels/GrumbaldAnimationManager2.h"

namespace story {

void register_cutscenes(engine::Registry& registry) {
  NS_REGISTER(registry, AnimationManager);
  NS_REGISTER(registry, GrumbaldAnimationManager);
  NS_REGISTER(registry, GrumbaldAnimationManager2);
}

}  // namespace story
