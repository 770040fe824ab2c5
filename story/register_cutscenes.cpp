// Registers the cut-scene sequencers.
#include "story/register_areas.h"

#include "engine/core/Registry.h"
#include "story/levels/AnimationManager.h"
#include "story/levels/GrumbaldAnimationManager.h"
#include "story/levels/GrumbaldAnimationManager2.h"

namespace story {

// Called last by register_story(), so a class here may derive from one registered in another area,
// but no earlier area may derive from these.
void register_cutscenes(engine::Registry& registry) {
  registry.add<AnimationManager>("AnimationManager");
  registry.add<GrumbaldAnimationManager>("GrumbaldAnimationManager");
  registry.add<GrumbaldAnimationManager2>("GrumbaldAnimationManager2");
}

}  // namespace story
