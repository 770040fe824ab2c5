#pragma once
// The chapter game's tap within reach, shared by the items, the obstacles,
// the hiding places and the escapes: a press on the object's collider is
// accepted when the player ("FPSController") is within the object's reach
// (straight-line distance, limit included); its release completes the tap
// when it comes at most 0.3 s after the accepted press (limit included) and
// the player is again within reach.
//
// A release completes only the press that was accepted: a press out of reach
// (or refused by its owner's gate) followed by a release in reach takes
// nothing, even when an earlier accepted press lies within 0.3 s.
//
// The owner calls find_player() on its first frame, pressed() from
// on_pointer_down (and, when its gate holds, accept()), and released() from
// on_pointer_up.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Engine;
}

namespace chapter {

inline constexpr const char* k_player = "FPSController";
inline constexpr const char* k_drop_icon = "IcoDropDown";

class TapWithinReach {
 public:
  static constexpr float k_tap_seconds = 0.3f;

  engine::Ref<engine::SceneObject> player;  // "FPSController"
  float pressTime = 0;                      // game clock of the last accepted press
  bool pressAccepted = false;               // the press now held was accepted

  void find_player(engine::Engine& engine);
  // The player is within `reach` of `self`.
  bool within(const engine::SceneObject& self, float reach) const;
  // A press: clears any earlier acceptance and answers whether the player is
  // within reach (the owner then tests its gate and calls accept()).
  bool pressed(const engine::SceneObject& self, float reach);
  void accept(double now);
  // A release: true when it completes an accepted press (at most 0.3 s
  // before, still within reach). `blocked` (a release over the drop icon)
  // takes nothing. The acceptance ends with the release either way.
  bool released(const engine::SceneObject& self, float reach, double now, bool blocked = false);
};

// The pointer is over a UI element and the UI's selected element exists and
// is named "IcoDropDown": the release was the drop icon's.
bool released_over_drop_icon(engine::Engine& engine);

// Registers the tap's state ("player", "pressTime") of an owner that keeps
// its TapWithinReach in `tap`, and the player lookup.
template <class T>
void describe_tap(engine::Describe<T>& d, TapWithinReach T::*tap) {
  d.template field_fn<engine::Ref<engine::SceneObject>>(
       "player", [tap](T& t, const engine::Ref<engine::SceneObject>& v) { (t.*tap).player = v; },
       [tap](const T& t) { return (t.*tap).player; }, false)
      .template field_fn<float>(
          "pressTime", [tap](T& t, const float& v) { (t.*tap).pressTime = v; },
          [tap](const T& t) { return (t.*tap).pressTime; }, false)
      .looks_up(k_player);
}

}  // namespace chapter
