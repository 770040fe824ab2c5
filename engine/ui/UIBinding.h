#pragma once
// What a button click or a control's change calls, as written in scenes:
//
//   on_click: [{target: Counter, op: ClawdyPattySelected},
//              {target: Menu, op: Settings, arg: 2},
//              {target: Panel, op: SetActive, arg: false},
//              {load_scene: MainMenu}]
//
// `op` is a named operation of a behaviour (or engine component) on the
// target object, found through the registry when the scene loads; SetActive
// switches the target object itself. Without `arg`, a change binding passes
// the control's new value (slider number, toggle bool, dropdown index).
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/Value.h"

namespace engine {

class SceneObject;
class Component;
class Engine;

struct UIBinding {
  Ref<SceneObject> target;
  std::string op;
  Value arg;
  bool has_arg = false;
  std::string load_scene;

  // Found when the owner is created.
  Ref<Component> component;
  const OpInfo* info = nullptr;
  bool set_active = false;
};

template <>
struct FieldTraits<UIBinding> {
  static const FieldType& type();
  static bool set(UIBinding& f, const Value& v);
  static Value get(const UIBinding& f);
};

// Finds each binding's operation; errors name the owner and are logged.
void resolve_bindings(std::vector<UIBinding>& bindings, SceneObject& owner, const char* field, bool passes_value);
// Runs the bindings in order; `value` is the control's new value (or null).
void fire_bindings(const std::vector<UIBinding>& bindings, Engine& engine, const Value* value);

}  // namespace engine
