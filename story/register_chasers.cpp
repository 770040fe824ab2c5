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
  NS_REGISTER(registry, enemy);
  NS_REGISTER(registry, TriggerForStartChase);
  NS_REGISTER(registry, JumpscareManager);
  NS_REGISTER(registry, playDeathSound);
  NS_REGISTER(registry, EndDeathAnimationManager);
  NS_REGISTER(registry, TriggerNibbet);
  NS_REGISTER(registry, NibbetFolowPlayerManager);
}

}  // namespace story
