#pragma once
// Registers every behaviour of the story game.
namespace engine {
class Registry;
}

namespace story {
void register_story(engine::Registry& registry);
}
