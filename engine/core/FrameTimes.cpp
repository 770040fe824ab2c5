/*
 * Maps each frame phase to a string literal, which the caller must not free.
 */
#include "engine/core/FrameTimes.h"

namespace engine {

const char* frame_phase_name(FramePhase p) {
  switch (p) {
    case FramePhase::Input: return "input";
    case FramePhase::Physics: return "physics";
    case FramePhase::Pointer: return "pointer";
    case FramePhase::Behaviours: return "behaviours";
    case FramePhase::Delayed: return "delayed calls";
    case FramePhase::Updates: return "updates";
    case FramePhase::AfterFrame: return "after frame";
    case FramePhase::Overlay: return "overlay";
    case FramePhase::EndOfFrame: return "end of frame";
    // Count is no phase: it leaves the switch and gets "?", as does a value outside the enum.
    case FramePhase::Count: break;
  }
  return "?";
}

}  // namespace engine
