#include "story/levels/NibbetFolowPlayerManager.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "story/levels/SceneSwitches.h"

void NibbetFolowPlayerManager::describe(engine::Describe<NibbetFolowPlayerManager>& d) {
  d.NS_FIELD(Player).required()
      .NS_FIELD(Nibbet).required()
      .NS_FIELD(NibbetAnim).required()
      .NS_FIELD(NibbetAnimated).required();
}

void NibbetFolowPlayerManager::on_first_frame() { story::set_active(NibbetAnimated, false); }

void NibbetFolowPlayerManager::on_frame() {
  if (!Nibbet || !Player) return;
  Nibbet->set_destination(Player->position());
  if (NibbetAnim) NibbetAnim->set_bool("walk", Nibbet->remaining_distance() > Nibbet->stopping_distance);
}
