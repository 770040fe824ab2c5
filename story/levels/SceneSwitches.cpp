#include "story/levels/SceneSwitches.h"

#include "engine/physics/Collider.h"

namespace story {

bool is_player(const engine::Collider& c) { return c.object().compare_tag("Player"); }

}  // namespace story
