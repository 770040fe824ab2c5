#include "chapter/flow/SaveLibraryBinding.h"

#include <memory>

#include "chapter/flow/SaveLoadG.h"
#include "engine/core/Engine.h"

namespace chapter {

void SaveLibraryBinding::bind(platform::SaveFileLibrary& library) {
  library_ = &library;
  SaveLoadG::use_library(library_);
}

SaveLibraryBinding::~SaveLibraryBinding() {
  if (SaveLoadG::library() == library_) SaveLoadG::use_library(nullptr);
}

void bind_save_library(engine::Engine& engine, platform::SaveFileLibrary& library) {
  if (auto* existing = engine.system<SaveLibraryBinding>()) {
    existing->bind(library);
    return;
  }
  engine.add_system(std::make_unique<SaveLibraryBinding>(library));
}

}  // namespace chapter
