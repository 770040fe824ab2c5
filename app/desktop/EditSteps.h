#pragma once
// The inspector's edits as session-script steps, so that a recorded session
// replays them between the same frames: a field or state written is a
// `set:` step, a class-wide record `set: {static:}`, an object switched on or
// off `activate:`. An edit that no step says exactly (a colour, a rotation,
// a list, an object's name or placement, a component switched off) is a
// comment in the recording, so that a replay that drifts there says why.
#include <string>

namespace engine {
class Component;
class SceneObject;
class Value;
}  // namespace engine

namespace app::desktop {

struct ValueRow;

std::string edit_step(const ValueRow& row, const engine::Value& written);
std::string activate_step(const engine::SceneObject& o, bool on);
std::string enable_step(const engine::Component& c, bool on);

}  // namespace app::desktop
