/*
 * One Bolt class does the work for four groups, and each screwObject class only picks a constant
 * traits record. The bolts of a group share no list of each other: they meet only in the counter
 * their traits point to, and the bolt that brings it to four acts on the target.
 */
#include "chapter/items/screwObject.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/Destroy.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

namespace chapter {

namespace {
constexpr int k_bolts = 4;
constexpr float k_vanish_seconds = 2;
constexpr float k_kick_force = 100;
}  // namespace

bool Bolt::gate() const { return VariblesGlobal::SelectObject == "wrench01"; }

void Bolt::refuse() { notice(VariblesGlobalText::Text17); }

void Bolt::Take() {
  engine::Engine& e = engine();
  *traits_.counter += 1;
  // The counter was raised just above, so a bolt that finds 3 makes it 4 and frees the target.
  if (*traits_.counter >= k_bolts) {
    if (engine::SceneObject* target = e.find(traits_.target)) {
      // Reuses the target's rigid body if it has one, since the body is needed for the fall and
      // the push.
      auto& body = target->get<engine::RigidBody>() ? *target->get<engine::RigidBody>() : target->add<engine::RigidBody>();
      // A kinematic body ignores forces and gravity, so this must precede the push.
      body.set_kinematic(false);
      target->add<Destroy>().DestroyTimer = k_vanish_seconds;
      if (traits_.knockedOut) {
        if (tap.player) body.add_force(tap.player->forward() * k_kick_force);
        spawn_sound(e, "sound/SoundDoorCrash", target->position());
      }
    } else {
      log().error(object().name() + ": the last bolt found no \"" + traits_.target + "\" to free");
    }
  }
  // The bolt goes whether or not it was the last, and even when the target was not found.
  remove();
}

}  // namespace chapter

namespace {
using V = VariblesGlobal;
// Bolt keeps a reference to its record, so these must outlive the bolts. Groups 1 and 2 name the
// same target but count separately.
const chapter::Bolt::Traits k_group1{&V::Wrench, "Krishka", false};
const chapter::Bolt::Traits k_group2{&V::Wrench2, "Krishka", false};
const chapter::Bolt::Traits k_group3{&V::Wrench3, "Dver", true};
const chapter::Bolt::Traits k_group4{&V::Wrench4, "Dver2", true};
}  // namespace

screwObject::screwObject() : Bolt(k_group1) {}
screwObject2::screwObject2() : Bolt(k_group2) {}
screwObject3::screwObject3() : Bolt(k_group3) {}
screwObject4::screwObject4() : Bolt(k_group4) {}

void screwObject::describe(engine::Describe<screwObject>& d) { chapter::describe_bolt(d, k_group1); }
void screwObject2::describe(engine::Describe<screwObject2>& d) { chapter::describe_bolt(d, k_group2); }
void screwObject3::describe(engine::Describe<screwObject3>& d) { chapter::describe_bolt(d, k_group3); }
void screwObject4::describe(engine::Describe<screwObject4>& d) { chapter::describe_bolt(d, k_group4); }
