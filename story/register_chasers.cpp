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

// Runs second among the area registrations, after the props. The strings repeat the class names
// letter for letter, including the lower-case `enemy` and `playDeathSound` and the spelling
// `NibbetFolowPlayerManager`, and scenes have to write them the same way.
void register_chasers(engine::Registry& registry) {
  registry.add<enemy>("enemy");
  registry.add<TriggerForStartChase>("TriggerForStartChase");
  registry.add<JumpscareManager>("JumpscareManager");
  registry.add<playDeathSound>("playDeathSound");
  registry.add<EndDeathAnimationManager>("EndDeathAnimationManager");
  registry.add<TriggerNibbet>("TriggerNibbet");
  registry.add<NibbetFolowPlayerManager>("NibbetFolowPlayerManager");
}

}  // namespace story
