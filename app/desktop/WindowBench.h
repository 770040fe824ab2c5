#pragma once
// The window bench (`nightshift --bench SCENE --frames N`): the scene in a
// 1280x720 window without vsync, one engine step of 1/60 s a frame, along a
// fixed camera path from the player's spawn: `warmup` frames standing
// (not measured), then the measured frames, the first half turning the view
// a full circle by mouse input, the second half walking forward. It prints
// the median, 95th and 99th percentiles (and the mean) of the frame time
// (wall time from one swap to the next), of the engine's step and of each
// drawing pass's time (PassTimer: between glFinish calls on a software
// renderer, whose timer queries give a target's drawing to the pass that
// follows it; by timer queries read late on a graphics card). The run is the game's own: a fixed seed, a
// scratch data folder (the player's settings and saves are not read or
// touched), no network.
#include "app/Commands.h"

namespace app {
class Project;
}

namespace app::desktop {

int window_bench(Project& project, const WindowBenchArgs& args);

}  // namespace app::desktop
