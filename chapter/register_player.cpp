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
  NS_REGISTER(registry, MeHuman);
  NS_REGISTER(registry, CameraHide);
  NS_REGISTER(registry, FixedTouchField);
  NS_REGISTER(registry, FixedButton);
  NS_REGISTER(registry, PlayerMover);
}

}  // namespace chapter
