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

namespace {
// An agent comes to rest up to a centimetre short of its stopping
// distance; within that margin he stands, and his legs stop with him.
constexpr float kArrivedMargin = 0.02f;
}  // namespace

void NibbetFolowPlayerManager::on_frame() {
  if (!Nibbet || !Player) return;
  Nibbet->set_destination(Player->position());
  if (NibbetAnim)
    NibbetAnim->set_bool("walk", Nibbet->remaining_distance() > Nibbet->stopping_distance + kArrivedMargin);
}
