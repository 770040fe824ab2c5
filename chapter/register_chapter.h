#pragma once
// Registers every behaviour class of the chapter game, with its class-wide
// records, in a registry; and prepares a new run for the chapter game.
namespace engine {
class Registry;
class Engine;
class ScriptContext;
}  // namespace engine

namespace chapter {
void register_chapter(engine::Registry& registry);

// At the start of every run, after the platform services are installed:
// copies the chapter game's ad-network identifiers from the settings into
// VariblesGlobal and binds the run's save-file library to SaveLoadG.
void install_chapter(engine::Engine& engine, engine::ScriptContext* script);
}  // namespace chapter
