#pragma once
// An animation clip as scene data: keys that move transforms of the
// animator's object or its children, and events that call named operations
// of the behaviours on the animator's object.
//
//   clips:
//     - name: Descent
//       when: GoDown            # start when the bool GoDown becomes true (stop when false);
//                               # "start": with the scene / when the object is activated;
//                               # "!GoDown": when it becomes false; a trigger name: when set
//       loop: false
//       length: 2               # default: the time of the last key or event
//       keys:
//         - {time: 0, path: CameraHolder, position: [0, 2, 0], rotation: [0, 0, 0]}
//         - {time: 2, path: CameraHolder, position: [0, 0, 0], active: true}
//       events:
//         - {time: 1.5, op: CamAnimationMoreDown}
//         - {time: 1.8, op: SetVolume, arg: 0.5}
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/core/Value.h"

namespace engine {

enum class AnimProperty : std::uint8_t { Position, Rotation, Scale, Active };

struct AnimKey {
  double time = 0;
  Vec3 vec{};      // position or scale
  Quat rot{};      // rotation
  bool flag = false;  // active
};

// The keys of one property of one object, in time order.
struct AnimTrack {
  std::string path;  // child path from the animator's object; empty: the object itself
  AnimProperty property = AnimProperty::Position;
  std::vector<AnimKey> keys;
};

struct AnimEvent {
  double time = 0;
  std::string op;
  Value arg;
};

struct AnimationClip {
  std::string name;
  std::string when;  // "", "start", a parameter name, or "!" and a bool parameter name
  bool loop = false;
  double length = 0;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;  // in time order

  // Builds a clip from its scene map; false with a message when it is malformed.
  static bool from_value(const Value& v, AnimationClip& out, std::string* error = nullptr);
  Value to_value() const;
};

template <>
struct FieldTraits<AnimationClip> {
  static const FieldType& type();
  static bool set(AnimationClip& f, const Value& v) { return AnimationClip::from_value(v, f); }
  static Value get(const AnimationClip& f) { return f.to_value(); }
};

}  // namespace engine
