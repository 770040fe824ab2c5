/*
 * Swaps two sets of scene objects as the player enters and leaves the volume: the calm fish and
 * the skip hint against the wild fish, the subtitle box and its line. No state is kept between
 * events, so the latest one alone decides what is on screen.
 */
#include "story/levels/FishCollider.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "story/levels/LevelHelpers.h"

using story::hide;
using story::show;

void FishCollider::describe(engine::Describe<FishCollider>& d) {
  d.NS_FIELD(Text01)
      .NS_FIELD(RelaxedFish).required()
      .NS_FIELD(CrazyFish).required()
      .NS_FIELD(Subtitle).required()
      .NS_FIELD(TextGameobject).required()
      .NS_FIELD(SpaceToSkip).required()
      .NS_FIELD(FishText).required();
}

// Starts in the calm state but leaves SpaceToSkip as the scene has it; the first entry hides it.
void FishCollider::on_first_frame() {
  hide(CrazyFish);
  show(RelaxedFish);
  hide(Subtitle);
  hide(TextGameobject);
}

void FishCollider::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  show(CrazyFish);
  hide(RelaxedFish);
  show(Subtitle);
  show(TextGameobject);
  story::set_text(FishText, Text01);
  hide(SpaceToSkip);
  log().info("Spaming?");
}

void FishCollider::on_trigger_exit(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  hide(CrazyFish);
  show(RelaxedFish);
  hide(Subtitle);
  hide(TextGameobject);
  show(SpaceToSkip);
}
