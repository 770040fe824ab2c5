// Registers the thanks and the all-done door.
#include "story/register_areas.h"

#include "engine/core/Registry.h"
#include "story/levels/Collider1.h"
#include "story/levels/Collider2CheckIfAllDone.h"
#include "story/levels/ColliderSaySomething.h"
#include "story/levels/collider3ExitingDoor.h"
#include "story/levels/Thankyou.h"
#include "story/levels/checkIfEverythingIsDone.h"

namespace story {

void register_thanks(engine::Registry& registry) {
  NS_REGISTER(registry, Thankyou);
  NS_REGISTER(registry, checkIfEverythingIsDone);
  NS_REGISTER(registry, Collider1);
  NS_REGISTER(registry, Collider2CheckIfAllDone);
  NS_REGISTER(registry, collider3ExitingDoor);
  NS_REGISTER(registry, ColliderSaySomething);
}

}  // namespace story
