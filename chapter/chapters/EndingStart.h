#pragma once
// The first frame the two walks of the chapter-2 endings share (the boat and
// the walk from the bridge): each plays only in its own ending.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavAgent.h"

namespace chapter {

struct EndingNames {
  const char* who;   // the class, for log lines
  const char* goal;  // where the agent goes ("SphereCanoe", "SphereWalk")
  const char* look;  // the camera's look target ("CameraLookCanoe", "CameraLookWalk")
};

// When game2_Final is not `ending`, removes the behaviour's object and
// answers false. Otherwise sends the navigation agent of the object to the
// goal, finds the look target and starts (x, y) at its position; a missing
// agent, goal or look target is logged. Answers true.
bool start_ending(engine::Behaviour& self, int ending, const EndingNames& names,
                  engine::Ref<engine::NavAgent>& agent, engine::Ref<engine::SceneObject>& look, float& x, float& y);

}  // namespace chapter
