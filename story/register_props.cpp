// Registers the restaurant props, one-line remarks, presence volumes and the tool pick-up.
#include "story/register_areas.h"

#include "engine/core/Registry.h"
#include "story/levels/BoxTrigger.h"
#include "story/levels/Button3D.h"
#include "story/levels/CameraLookAround.h"
#include "story/levels/FishCollider.h"
#include "story/levels/FishWhentSleep.h"
#include "story/levels/FizzJumpManager.h"
#include "story/levels/HelpPlayerToSprint.h"
#include "story/levels/InkleyTriggerLook.h"
#include "story/levels/KitchenOptimization.h"
#include "story/levels/PickUpTool.h"
#include "story/levels/SmashSoundWithAnimation.h"
#include "story/levels/StepFootClawdorWalking.h"
#include "story/levels/TargetManegment.h"
#include "story/levels/Trigger.h"
#include "story/levels/flashLight.h"
#include "story/levels/wakeUpManager.h"

namespace story {

void register_props(engine::Registry& registry) {
  registry.add<Trigger>();
  registry.add<BoxTrigger>();
  registry.add<FishWhentSleep>();
  registry.add<FishCollider>();
  registry.add<InkleyTriggerLook>();
  registry.add<KitchenOptimization>();
  registry.add<TargetManegment>();
  registry.add<wakeUpManager>();
  registry.add<HelpPlayerToSprint>();
  registry.add<FizzJumpManager>();
  registry.add<CameraLookAround>();
  registry.add<flashLight>();
  registry.add<StepFootClawdorWalking>();
  registry.add<SmashSoundWithAnimation>();
  registry.add<Button3D>();
  registry.add<PickUpTool>();
}

}  // namespace story
