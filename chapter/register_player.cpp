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
  registry.add<MeHuman>();
  registry.add<CameraHide>();
  registry.add<FixedTouchField>();
  registry.add<FixedButton>();
  registry.add<PlayerMover>();
}

}  // namespace chapter
