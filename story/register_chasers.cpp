// Registers the chasers, deaths and the caged villain.
#include "story/register_areas.h"

#include "engine/core/Registry.h"
#include "story/levels/EndDeathAnimationManager.h"
#include "story/levels/JumpscareManager.h"
#include "story/levels/NibbetFolowPlayerManager.h"
#include "story/levels/TriggerForStartChase.h"
#include "story/levels/TriggerNibbet.h"
#include "story/levels/enemy.h"
#include "story/levels/playDeathSound.h"

namespace story {

void register_chasers(engine::Registry& registry) {
  registry.add<enemy>();
  registry.add<TriggerForStartChase>();
  registry.add<JumpscareManager>();
  registry.add<playDeathSound>();
  registry.add<EndDeathAnimationManager>();
  registry.add<TriggerNibbet>();
  registry.add<NibbetFolowPlayerManager>();
}

}  // namespace story
