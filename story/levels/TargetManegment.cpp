/*
 * Polls the corridor volume and starts the crab on the first frame the player is found inside.
 * corridorStarted guards only this polled start: CrabGo neither tests nor sets it, so a direct
 * call plays the sound again.
 */
#include "story/levels/TargetManegment.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/Trigger.h"

void TargetManegment::describe(engine::Describe<TargetManegment>& d) {
  d.NS_FIELD(creepySound).required()
      .NS_FIELD(CrabAnim).required()
      .NS_FIELD(CorridorTrigger)
      .NS_STATE(corridorStarted)
      .NS_OP(CrabGo)
      .NS_OP(Destroy);
}

void TargetManegment::on_frame() {
  if (CorridorTrigger && !corridorStarted && CorridorTrigger->IsInside) {
    CrabGo();
    log().info("Isinside");
    corridorStarted = true;
  }
}

void TargetManegment::CrabGo() {
  story::play(creepySound);
  if (CrabAnim) CrabAnim->set_bool("Go", true);
}

void TargetManegment::Destroy() {
  log().info("sfgdsdfhgdfxg");
  engine().destroy(object());
}
