// Feeds arbitrary text to the session-script runner: a broken script must
// end with exit code 2 (or run), never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Project.h"
#include "engine/core/Engine.h"
#include "engine/script/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static app::Project project(app::default_content_dir());
  engine::ScriptRunnerOptions o;
  o.default_start = project.first_scene();
  o.echo_log = false;
  o.setup = [](engine::Engine& e, engine::ScriptContext& ctx) { project.setup_engine(e, &ctx); };
  engine::ScriptRunner runner(project.registry(), project.content(), project.commands(), o);
  std::string text(reinterpret_cast<const char*>(data), size);
  if (text.find("wait") != std::string::npos || text.find("within") != std::string::npos) return 0;  // keep runs short
  runner.run_text(text, "fuzz.yaml");
  return 0;
}
