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

// Runs after the doors and before the warehouses. The lower-case first letters of
// `checkIfEverythingIsDone` and `collider3ExitingDoor` belong to the names, while Collider1 and
// Collider2CheckIfAllDone start with a capital, so copy the strings exactly into scenes.
void register_thanks(engine::Registry& registry) {
  registry.add<Thankyou>("Thankyou");
  registry.add<checkIfEverythingIsDone>("checkIfEverythingIsDone");
  registry.add<Collider1>("Collider1");
  registry.add<Collider2CheckIfAllDone>("Collider2CheckIfAllDone");
  registry.add<collider3ExitingDoor>("collider3ExitingDoor");
  registry.add<ColliderSaySomething>("ColliderSaySomething");
}

}  // namespace story
