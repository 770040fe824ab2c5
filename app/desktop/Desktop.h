#pragma once
// The desktop front end's entry points, called by the command line
// (app/Commands.cpp). Each returns the process exit code.
#include <filesystem>

#include "app/Commands.h"

namespace app {
class Project;
}

namespace app::desktop {

// The games in a window, from the project's first scene (or args.scene).
int play(Project& project, const PlayArgs& args);
// Renders a scene (after args.after seconds of game time, or after a
// session script and then args.after seconds) to a PNG file.
int screenshot(Project& project, const ScreenshotArgs& args);
// Runs a session script while a window shows each frame.
int run_script_in_window(Project& project, const std::filesystem::path& script);

}  // namespace app::desktop
