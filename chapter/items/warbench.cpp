/*
 * Parks the stun gun far below the level at set-up and brings it back when the bench is used with
 * enough parts.
 */
#include "chapter/items/warbench.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
constexpr float k_out_of_level = 100;  // how far below its place the stun gun waits
constexpr int k_parts = 2;
}  // namespace

void warbench::describe(engine::Describe<warbench>& d) {
  chapter::describe_pickup(d);
  d.NS_STATE(stunGun)
      .NS_STATE(stunGunPosition)
      .NS_STATE(assembled)
      .looks_up("gm_Pistol")
      .looks_up("Canvas")
      .spawns("UI/infobox")
      .spawns("Sound/metalhit");
}

void warbench::set_up() {
  // Inactive objects are searched too, so a gun that starts hidden is still found.
  stunGun = engine().find_including_inactive("gm_Pistol");
  if (!stunGun) {
    log().error("warbench on " + object().path() + ": no stun gun \"gm_Pistol\" in the scene");
    return;
  }
  // The place must be saved before the move: a gun at height 1 waits at -99 and returns to 1.
  stunGunPosition = stunGun->position();
  stunGun->set_position(stunGunPosition - engine::Vec3{0, k_out_of_level, 0});
}

void warbench::Take() {
  // Once assembled, further taps give neither notice nor sound.
  if (assembled) return;
  if (VariblesGlobal::PartPistol < k_parts) {
    // Returns with assembled still 0, so the bench can be tried again.
    notice(VariblesGlobalText::Text11);
    return;
  }
  chapter::spawn_sound(engine(), "Sound/metalhit", object().position());
  if (stunGun) stunGun->set_position(stunGunPosition);
  assembled = 1;
}
