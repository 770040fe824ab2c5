#pragma once
// Binds a run's save-file library to the class-wide SaveData and LoadData for
// as long as the run lasts: added to the run as a system, it lets go of the
// library when the run ends, so no class-wide pointer outlives it.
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
  explicit SaveLibraryBinding(platform::SaveFileLibrary& library) { bind(library); }
  ~SaveLibraryBinding() override;
  void bind(platform::SaveFileLibrary& library);

 private:
  platform::SaveFileLibrary* library_ = nullptr;
};

// SaveLoadG saves to and loads from `library` for the rest of this run.
void bind_save_library(engine::Engine& engine, platform::SaveFileLibrary& library);

}  // namespace chapter
