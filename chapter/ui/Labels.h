#pragma once
// Writing the chapter game's texts and numbers into labels found by name.
#include <string>
#include <string_view>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace chapter {

// A number in its plain decimal form: the shortest text that reads back as
// the same float (0.4 as "0.4", 3 as "3", 0.05 as "0.05").
std::string decimal(float value);
std::string decimal(int value);

// Sets the text of the label (a UI text or a 3D text mesh) on `object`.
// Returns false when the object carries neither.
bool set_label(engine::SceneObject* object, std::string_view text);
// The same on the scene object of that name, active or not; false when it
// is missing.
bool set_label(engine::Engine& engine, std::string_view object_name, std::string_view text);

}  // namespace chapter
