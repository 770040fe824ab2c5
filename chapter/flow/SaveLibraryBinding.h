#pragma once
// Binds a run's save-file library to the class-wide SaveData and LoadData for
// as long as the run lasts: added to the run as a system, it releases the
// binding when the run ends, so nothing class-wide outlives the library.
#include "chapter/flow/SaveLoadG.h"
#include "engine/core/System.h"

namespace engine {
class Engine;
}
namespace platform {
class SaveFileLibrary;
}

namespace chapter {

class SaveLibraryBinding : public engine::System {
 public:
  explicit SaveLibraryBinding(SaveLoadG::LibrarySource source) { bind(std::move(source)); }
  ~SaveLibraryBinding() override { SaveLoadG::release_library(this); }
  void bind(SaveLoadG::LibrarySource source) { SaveLoadG::use_library(std::move(source), this); }
};

// SaveLoadG saves to and loads from the library that `source` gives at each
// call, for the rest of this run.
void bind_save_library(engine::Engine& engine, SaveLoadG::LibrarySource source);
// The same with one library that lives as long as the run.
void bind_save_library(engine::Engine& engine, platform::SaveFileLibrary& library);

}  // namespace chapter
