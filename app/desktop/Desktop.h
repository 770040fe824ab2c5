#pragma once
// The desktop front end's entry points, called by the command line
// (app/Commands.cpp). Each returns the process exit code.
#include <cstdint>
#include <filesystem>
#include <functional>

#include "app/Commands.h"

namespace app {
class Project;
}
namespace engine {
class Engine;
}

namespace app::desktop {

// The games in a window, from the project's first scene (or args.scene).
// The engine steps in fixed frames of k_play_step, as many as real time has
// covered, so that the run's recording replays headless frame for frame.
int play(Project& project, const PlayArgs& args);
inline constexpr float k_play_step = 1.0f / 60.0f;

// What a test driver may do to a played run.
struct PlayHooks {
  // Before the window's events are read, once a shown frame (`shown` counts
  // them from 0): push SDL events here. False ends the session as closing
  // the window would.
  std::function<bool(std::uint64_t shown, engine::Engine& engine)> before_events;
};
int play(Project& project, const PlayArgs& args, const PlayHooks& hooks);
// Renders a scene (after args.after seconds of game time, or after a
// session script and then args.after seconds) to a PNG file.
int screenshot(Project& project, const ScreenshotArgs& args);
// Runs a session script while a window shows each frame.
int run_script_in_window(Project& project, const std::filesystem::path& script);

}  // namespace app::desktop
