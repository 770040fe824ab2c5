#pragma once
// The desktop window front end, seen from the command line.
//
// The headless executable (nightshift) links no window, graphics or audio
// library, so a headless run starts without loading them. The window lives
// in a second executable, nightshift-window, built beside it from the same
// command line plus the desktop front end (app/desktop). The commands that
// open a window (play, screenshot, run --window, --bench) in the headless
// executable replace the process with nightshift-window, same arguments.
#include <filesystem>

#include "app/Commands.h"

namespace app {

class Project;

struct WindowFrontEnd {
  int (*play)(Project&, const PlayArgs&);
  int (*screenshot)(Project&, const ScreenshotArgs&);
  int (*run_script_in_window)(Project&, const std::filesystem::path&);
  int (*window_bench)(Project&, const WindowBenchArgs&);
};

// Set by nightshift-window's main; null in the headless executable.
void set_window_front_end(const WindowFrontEnd* front_end);
const WindowFrontEnd* window_front_end();

// The arguments the process was started with, kept for handing over.
void set_command_line(int argc, char** argv);

// True when a window can be opened: this process has the front end, or
// nightshift-window lies beside this executable.
bool window_available();
// Replaces this process with nightshift-window, same arguments. Returns
// only when that fails, with the exit code to give (2), having said why.
int hand_over_to_window();

}  // namespace app
