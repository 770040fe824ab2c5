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
  NS_REGISTER(registry, Trigger);
  NS_REGISTER(registry, BoxTrigger);
  NS_REGISTER(registry, FishWhentSleep);
  NS_REGISTER(registry, FishCollider);
  NS_REGISTER(registry, InkleyTriggerLook);
  NS_REGISTER(registry, KitchenOptimization);
  NS_REGISTER(registry, TargetManegment);
  NS_REGISTER(registry, wakeUpManager);
  NS_REGISTER(registry, HelpPlayerToSprint);
  NS_REGISTER(registry, FizzJumpManager);
  NS_REGISTER(registry, CameraLookAround);
  NS_REGISTER(registry, flashLight);
  NS_REGISTER(registry, StepFootClawdorWalking);
  NS_REGISTER(registry, SmashSoundWithAnimation);
  NS_REGISTER(registry, Button3D);
  NS_REGISTER(registry, PickUpTool);
}

}  // namespace story
