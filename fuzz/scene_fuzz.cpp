// Feeds arbitrary text to the scene and template loaders and instantiates
// whatever loads: broken content must give errors, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Project.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/runtime/EngineModules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static app::Project project(app::default_content_dir());
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::Content content(project.registry());
  bool as_template = size > 0 && (data[0] & 1);
  bool ok = as_template ? content.add_template_text(text, "fuzz.yaml") : content.add_scene_text(text, "fuzz.yaml");
  if (!ok || as_template) return 0;
  engine::Engine e(project.registry(), &content);
  project.setup_engine(e, nullptr);
  e.load_scene_now(content.scenes().front()->name);
  for (int i = 0; i < 3; ++i) e.step(1 / 60.0f);
  return 0;
}
