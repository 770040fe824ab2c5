// Registers the player: hand, drop, hiding and the input pieces.
#include "chapter/actors/CameraHide.h"
#include "chapter/actors/FixedButton.h"
#include "chapter/actors/FixedTouchField.h"
#include "chapter/actors/MeHuman.h"
#include "chapter/actors/PlayerMover.h"
#include "chapter/register_areas.h"
#include "engine/core/Registry.h"

namespace chapter {

void register_player(engine::Registry& registry) {
  registry.add<MeHuman>("MeHuman");
  registry.add<CameraHide>("CameraHide");
  registry.add<FixedTouchField>("FixedTouchField");
  registry.add<FixedButton>("FixedButton");
  registry.add<PlayerMover>("PlayerMover");
}

}  // namespace chapter
