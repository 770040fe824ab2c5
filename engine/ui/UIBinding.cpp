/*
 * Reads what a control calls from scene data, ties it to a component's operation and runs it. A
 * binding has one of two forms, a scene to load or an operation on a target, and check_binding
 * keeps them apart. resolve_bindings has to run before fire_bindings, which passes over target
 * bindings that were not resolved. A scene load needs only its name.
 */
#include "engine/ui/UIBinding.h"

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/MapValue.h"

namespace engine {

namespace {
// Returns the error text, or an empty string when the binding is well formed. An arg beside
// load_scene is refused, and so is a target without an op.
std::string check_binding(const Value& v) {
  bool target = map_get(v, "target") != nullptr;
  bool op = map_get(v, "op") != nullptr;
  bool load = map_get(v, "load_scene") != nullptr;
  if (load && (target || op || map_get(v, "arg"))) return "a binding either loads a scene or calls {target, op}, not both";
  if (!load && !(target && op)) return "expected {target: OBJECT, op: Operation} or {load_scene: Name}";
  if (load && map_string(v, "load_scene").empty()) return "load_scene: expected a scene name";
  return {};
}
}  // namespace

const FieldType& FieldTraits<UIBinding>::type() {
  static const std::vector<MapMember> members = {
      {"target", &FieldTraits<Ref<SceneObject>>::type()},
      {"op", &FieldTraits<std::string>::type()},
      {"arg", nullptr},
      {"load_scene", &FieldTraits<std::string>::type()},
  };
  static const FieldType t{FieldKind::Map, nullptr, nullptr, nullptr, &members, &check_binding};
  return t;
}

bool FieldTraits<UIBinding>::set(UIBinding& f, const Value& v) {
  if (!map_is_map(v) || !check_binding(v).empty()) return false;
  // Built aside and moved in at the end, so a refused value leaves f as it was.
  UIBinding b;
  if (auto* t = map_get(v, "target")) {
    auto* o = t->get_if<SceneObject*>();
    // A target that holds no object becomes null and is still accepted here; resolve_bindings logs
    // it.
    b.target = o ? *o : nullptr;
  }
  b.op = map_string(v, "op");
  if (auto* a = map_get(v, "arg")) {
    b.arg = *a;
    b.has_arg = true;
  }
  b.load_scene = map_string(v, "load_scene");
  f = std::move(b);
  return true;
}

// Writes only the keys of the form in use, so the result does not mix the two forms. The arg is
// left out unless one was given, because has_arg decides whether the control's value is passed.
Value FieldTraits<UIBinding>::get(const UIBinding& f) {
  if (!f.load_scene.empty()) return make_map({{"load_scene", Value(f.load_scene)}});
  std::vector<std::pair<std::string, Value>> e{{"target", Value(f.target.get())}, {"op", Value(f.op)}};
  if (f.has_arg) e.emplace_back("arg", f.arg);
  return make_map(std::move(e));
}

void resolve_bindings(std::vector<UIBinding>& bindings, SceneObject& owner, const char* field, bool passes_value) {
  for (auto& b : bindings) {
    // Earlier results are cleared first, so a binding that no longer resolves does not keep its
    // old component.
    b.component = nullptr;
    b.info = nullptr;
    b.set_active = false;
    if (!b.load_scene.empty()) {
      // Only the name is checked: the scene's file is parsed when it is loaded.
      const Content* content = owner.engine().content();
      // Without content the name cannot be checked, and the scene is read ahead all the same.
      if (content && !content->has_scene(b.load_scene))
        owner.engine().log().error(owner.path() + "." + field + ": no scene named \"" + b.load_scene + "\"");
      else
        owner.engine().read_ahead_scene(b.load_scene);
      continue;
    }
    if (!b.target) {
      owner.engine().log().error(owner.path() + "." + field + ": the target of \"" + b.op + "\" is missing");
      continue;
    }
    // Handled before the components are searched, so a component operation with this name is not
    // reached from a binding.
    if (b.op == "SetActive") {
      b.set_active = true;
      if (!b.has_arg && !passes_value)
        owner.engine().log().error(owner.path() + "." + field + ": SetActive needs an arg (true or false)");
      continue;
    }
    // Gathers the operation names passed on the way, for the error message.
    std::string known;
    for (auto& c : b.target->components()) {
      if (!c->info()) continue;
      // The first component that has the operation wins, in the order of the target's list.
      if (const OpInfo* op = c->info()->op(b.op)) {
        b.component = c.get();
        b.info = op;
        break;
      }
      for (auto& op : c->info()->ops) known += (known.empty() ? "" : ", ") + op.name;
    }
    if (!b.info) {
      owner.engine().log().error(owner.path() + "." + field + ": " + b.target->path() + " has no operation \"" + b.op +
                                 "\"" + (known.empty() ? std::string(" (it has none)") : " (it has: " + known + ")"));
      continue;
    }
    // This only logs; the binding stays resolved and still fires.
    if (b.info->arg != ArgKind::None && !b.has_arg && !passes_value)
      owner.engine().log().error(owner.path() + "." + field + ": " + b.op + " takes an argument; give it with arg:");
  }
}

void fire_bindings(const std::vector<UIBinding>& bindings, Engine& engine, const Value* value) {
  static const Value none;
  for (auto& b : bindings) {
    // The binding's own arg beats the control's value: with arg 2, a slider moved to 3 passes 2.
    const Value& arg = b.has_arg ? b.arg : (value ? *value : none);
    if (!b.load_scene.empty()) {
      engine.load_scene(b.load_scene);
    } else if (b.set_active) {
      // The target may have been destroyed since it was resolved, so that is asked at each firing.
      if (b.target && !b.target->destroyed()) b.target->set_active(arg.truthy());
    } else if (b.info && b.component && !b.component->destroyed()) {
      b.info->call(*b.component, arg);
    }
  }
}

}  // namespace engine
