/*
 * Puts the save-file source into the engine as a system, reusing the one already there on a second
 * call.
 */
#include "chapter/flow/SaveLibraryBinding.h"

#include <memory>

#include "engine/core/Engine.h"

namespace chapter {

void bind_save_library(engine::Engine& engine, SaveLoadG::LibrarySource source) {
  if (auto* existing = engine.system<SaveLibraryBinding>()) {
    // Rebinding keeps the same object as owner, so its destructor still releases the newer source.
    existing->bind(std::move(source));
    return;
  }
  engine.add_system(std::make_unique<SaveLibraryBinding>(std::move(source)));
}

void bind_save_library(engine::Engine& engine, platform::SaveFileLibrary& library) {
  bind_save_library(engine, [lib = &library] { return lib; });
}

}  // namespace chapter
