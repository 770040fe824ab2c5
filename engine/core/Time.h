#pragma once
// Frame time and game clock of one engine run.
#include <cstdint>

namespace engine {

struct Time {
  float delta = 0;            // scaled seconds of this frame
  float unscaled_delta = 0;   // real seconds of this frame
  double clock = 0;           // scaled seconds since the run started
  double unscaled_clock = 0;  // real seconds since the run started
  float scale = 1;            // 0 pauses delayed calls, timed waits and physics
  std::uint64_t frame = 0;    // frames completed
  float since_scene_load = 0; // scaled seconds since the current scene loaded
};

}  // namespace engine
