/*
 * Builds live objects from descriptions in separate passes. The whole tree is made first, with its
 * field settings and switched-off components only queued; finish then resolves references and sets
 * the fields, and the roots are activated last. This order lets a field refer to an object made
 * later in the same tree. Each call has its own Build, whose roots are where reference paths
 * start.
 */
#include "engine/content/Instantiate.h"

#include <string_view>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace engine {

namespace {

struct Build {
  Engine& engine;
  const std::string& file;
  std::vector<SceneObject*> roots;
  struct Pending {
    Component* component;
    const FieldSetting* setting;
  };
  // Entries point at settings inside the description, so it must stay alive and unchanged until
  // finish is done.
  std::vector<Pending> fields;
  std::vector<std::pair<Component*, bool>> enables;

  SceneObject* make(const ObjectDesc& d, SceneObject* parent) {
    SceneObject& o = engine.create_object_deferred(d.name, parent);
    o.set_tag(d.tag);
    o.set_layer(d.layer);
    o.set_active(d.active);
    o.set_keep_alive(d.keep_alive);
    o.set_local_position(d.position);
    o.set_local_rotation(d.rotation);
    o.set_local_scale(d.scale);
    for (auto& cd : d.components) {
      auto c = engine.registry().create(*cd.cls);
      Component& ref = o.add_component(std::move(c));
      if (!cd.enabled) enables.push_back({&ref, false});
      for (auto& f : cd.fields) fields.push_back({&ref, &f});
    }
    for (auto& ch : d.children) make(ch, &o);
    return &o;
  }

  // "Car/Wheel" picks a root named Car and asks it for the child path "Wheel". When roots share a
  // name, one that lacks the child is passed over for the next; a path without a slash takes the
  // first match.
  SceneObject* find_path(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto* r : roots) {
      if (r->name() != first) continue;
      if (slash == std::string_view::npos) return r;
      if (auto* hit = r->find_child(path.substr(slash + 1))) return hit;
    }
    return nullptr;
  }

  // Resolves references of a value against the objects just made.
  Value resolve(const Value& v, const FieldType& t, int line) {
    if (auto* r = v.get_if<RefPath>()) {
      std::string path = r->path;
      std::string type;
      // "Car#Engine" splits into the path "Car" and the class "Engine". Without a class, the first
      // component the field's cast accepts is taken; a field of kind Object ignores the class.
      auto hash = path.find('#');
      if (hash != std::string::npos) {
        type = path.substr(hash + 1);
        path.resize(hash);
      }
      SceneObject* o = find_path(path);
      if (!o) {
        engine.log().error(ContentError::format(file, line, "no object at \"" + path + "\""));
        return Value();
      }
      if (t.kind == FieldKind::Object) return Value(o);
      for (auto& c : o->components()) {
        if (!type.empty() && (!c->info() || c->info()->name != type)) continue;
        if (t.cast && t.cast(c.get())) return Value(c.get());
      }
      engine.log().error(ContentError::format(file, line, "\"" + r->path + "\" carries no such component"));
      return Value();
    }
    // A map is a list of key and value pairs. A value whose key matches no member has no type to
    // resolve against and is copied as it is.
    if (t.kind == FieldKind::Map) {
      auto* l = v.get_if<ValueList>();
      if (!l || !t.members) return v;
      ValueList out;
      out.reserve(l->size());
      for (auto& e : *l) {
        auto& pair = e.as<ValueList>();
        const FieldType* mt = nullptr;
        for (auto& m : *t.members)
          if (pair[0].as<std::string>() == m.name) mt = m.type;
        out.push_back(Value(ValueList{pair[0], mt ? resolve(pair[1], *mt, line) : pair[1]}));
      }
      return Value(std::move(out));
    }
    if (auto* l = v.get_if<ValueList>()) {
      ValueList out;
      out.reserve(l->size());
      // A reference that fails leaves an empty value in its place, so the other elements keep
      // their positions.
      for (auto& e : *l) out.push_back(resolve(e, t.element ? *t.element : t, line));
      return Value(std::move(out));
    }
    return v;
  }

  void finish() {
    for (auto& p : fields) {
      const FieldInfo& f = *p.setting->field;
      Value v = resolve(p.setting->value, f.type, p.setting->line);
      if (!f.set(*p.component, v))
        engine.log().error(ContentError::format(file, p.setting->line, "cannot set field \"" + f.name + "\""));
    }
    for (auto& [c, on] : enables) c->set_enabled(on);
  }
};

}  // namespace

void instantiate_scene(Engine& engine, const SceneDesc& scene) {
  Build b{engine, scene.file};
  b.roots.reserve(scene.objects.size());
  for (auto& d : scene.objects) b.roots.push_back(b.make(d, nullptr));
  b.finish();
  // Activating one root can run hooks that destroy a later one, so each is tested just before its
  // turn.
  for (auto* r : b.roots)
    if (!r->destroyed()) engine.activate(*r);
}

SceneObject* instantiate_template(Engine& engine, const TemplateDesc& tmpl, SceneObject* parent) {
  Build b{engine, tmpl.file};
  SceneObject* root = b.make(tmpl.root, parent);
  // finish searches from roots, so the copy's root must be listed before it runs; paths start
  // there, not at parent.
  b.roots.push_back(root);
  b.finish();
  engine.activate(*root);
  return root;
}

}  // namespace engine
