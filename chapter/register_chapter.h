#pragma once
// Registers every behaviour class of the chapter game, with its class-wide
// records, in a registry.
namespace engine {
class Registry;
}

namespace chapter {
void register_chapter(engine::Registry& registry);
}
