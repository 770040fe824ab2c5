// `nightshift --bench SCENE`: the window bench's command line. The
// arguments are checked here, in either executable, before a window opens;
// the bench itself runs in nightshift-window (app/desktop/WindowBench.h).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Commands.h"
#include "app/FrontEnd.h"
#include "app/Project.h"
#include "engine/render/QualitySettings.h"

namespace app {

// Returns 2 for a refusal found here. The checks go from the content to the arguments, then to the
// build and the display, and the first that fails ends the command.
int command_window_bench(Project& project, const WindowBenchArgs& args) {
  if (report_content_errors(project)) return 2;
  if (args.scene.empty() || !project.content().scene(args.scene)) {
    std::fprintf(stderr, "nightshift --bench: no scene named \"%s\" (nightshift scenes lists them)\n",
                 args.scene.c_str());
    return 2;
  }
  if (args.frames < 1 || args.frames > k_max_bench_frames) {
    std::fprintf(stderr, "nightshift --bench --frames: expected a count of frames from 1 to %d, found %d\n",
                 k_max_bench_frames, args.frames);
    return 2;
  }
  // Unlike the measured frames, the warmup may be 0; both share the same upper limit.
  if (args.warmup < 0 || args.warmup > k_max_bench_frames) {
    std::fprintf(stderr, "nightshift --bench --warmup: expected a count of frames from 0 to %d, found %d\n",
                 k_max_bench_frames, args.warmup);
    return 2;
  }
  // The count comes from a default QualitySettings, so the accepted range follows its list of
  // levels: with four levels, 0 to 3 pass and 4 is refused.
  const int levels = int(engine::QualitySettings{}.levels().size());
  if (args.quality < 0 || args.quality >= levels) {
    std::fprintf(stderr, "nightshift --bench --quality: expected a level from 0 to %d, found %d\n", levels - 1,
                 args.quality);
    return 2;
  }
  if (!window_available()) {
    std::fprintf(stderr, "nightshift --bench: this build has no desktop window (cmake -DNIGHTSHIFT_DESKTOP=ON)\n");
    return 2;
  }
  // One of the two variables is enough. getenv gives null for an unset one, so the pointer is
  // tested before its first character, and a variable set to nothing counts as no display.
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!(display && *display) && !(wayland && *wayland)) {
    std::fprintf(stderr, "nightshift --bench: no display to open a window on (xvfb-run gives one)\n");
    return 2;
  }
  if (auto* w = window_front_end()) return w->window_bench(project, args);
  return hand_over_to_window();
}

}  // namespace app
