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

// First of the area calls in register_story(), made after the player, interaction, flow and menu
// classes are added, so a behaviour here may derive from Interactable or another of those. The
// other areas register later, so no class in this list may have a base that one of them adds. A
// new prop takes two edits in this file: its header among the includes and a line here, placed
// after its base class if that is also in the list.
void register_props(engine::Registry& registry) {
  registry.add<Trigger>("Trigger");
  registry.add<BoxTrigger>("BoxTrigger");
  registry.add<FishWhentSleep>("FishWhentSleep");
  registry.add<FishCollider>("FishCollider");
  registry.add<InkleyTriggerLook>("InkleyTriggerLook");
  registry.add<KitchenOptimization>("KitchenOptimization");
  registry.add<TargetManegment>("TargetManegment");
  registry.add<wakeUpManager>("wakeUpManager");
  registry.add<HelpPlayerToSprint>("HelpPlayerToSprint");
  registry.add<FizzJumpManager>("FizzJumpManager");
  registry.add<CameraLookAround>("CameraLookAround");
  registry.add<flashLight>("flashLight");
  registry.add<StepFootClawdorWalking>("StepFootClawdorWalking");
  registry.add<SmashSoundWithAnimation>("SmashSoundWithAnimation");
  registry.add<Button3D>("Button3D");
  registry.add<PickUpTool>("PickUpTool");
}

}  // namespace story
