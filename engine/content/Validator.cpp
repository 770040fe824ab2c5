/*
 * Checks the names that component classes declare they look up, load or spawn against the content
 * that is loaded. For each scene, one walk gathers the object names and tags present, a second
 * gathers the component uses, and each use is then tested against those sets. Names from the
 * listed keep-alive objects are added to every scene's sets. Problems are collected and returned
 * together, so one run shows them all.
 */
#include "engine/content/Validator.h"

#include <set>

#include "engine/content/Content.h"
#include "engine/core/Registry.h"

namespace engine {

namespace {
// Inactive objects count too: the walk does not look at the active flag.
void collect(const ObjectDesc& o, std::set<std::string>& names, std::set<std::string>& tags) {
  names.insert(o.name);
  tags.insert(o.tag);
  for (auto& c : o.children) collect(c, names, tags);
}

struct Use {
  const ClassInfo* cls;
  int line;
};
// Parents come before their children, so a repeated problem is reported at its first use in tree
// order.
void uses(const ObjectDesc& o, std::vector<Use>& out) {
  for (auto& c : o.components) out.push_back({c.cls, c.line});
  for (auto& ch : o.children) uses(ch, out);
}
}  // namespace

std::vector<ContentError> validate_content(const Content& content, const ValidationOptions& options) {
  std::vector<ContentError> errors;
  std::set<std::string> kept_names, kept_tags;
  // A listed scene that does not exist is skipped. Only root objects are tested for keep_alive,
  // but a kept root brings its whole subtree.
  for (auto& s : options.keep_alive_from)
    if (const SceneDesc* sd = content.scene(s))
      for (auto& o : sd->objects)
        if (o.keep_alive) collect(o, kept_names, kept_tags);

  auto check_tree = [&](const std::vector<const ObjectDesc*>& roots, const std::string& file, const std::string& where) {
    std::set<std::string> names = kept_names, tags = kept_tags;
    for (auto* r : roots) collect(*r, names, tags);
    std::vector<Use> used;
    for (auto* r : roots) uses(*r, used);
    // Reports a problem once per class and scene. The separator keeps the kinds of lookup apart: a
    // class Door missing the object Key gives "Door/Key", and missing the tag Key gives
    // "Door#Key".
    std::set<std::string> reported;
    for (auto& u : used) {
      for (auto& n : u.cls->looks_up_objects)
        if (!names.count(n) && reported.insert(u.cls->name + "/" + n).second)
          errors.emplace_back(file, u.line, u.cls->name + " looks up the object \"" + n + "\", which " + where + " lacks");
      for (auto& t : u.cls->looks_up_tags)
        if (!tags.count(t) && reported.insert(u.cls->name + "#" + t).second)
          errors.emplace_back(file, u.line, u.cls->name + " looks up an object tagged \"" + t + "\", which " + where + " lacks");
      for (auto& sc : u.cls->loads_scenes)
        if (!content.scene(sc) && reported.insert(u.cls->name + ">" + sc).second)
          errors.emplace_back(file, u.line, u.cls->name + " loads the scene \"" + sc + "\", which does not exist");
      for (auto& p : u.cls->spawns_templates)
        if (!content.find_template(p) && reported.insert(u.cls->name + "@" + p).second)
          errors.emplace_back(file, u.line, u.cls->name + " spawns the template \"" + p + "\", which does not exist");
    }
  };
  for (auto& s : content.scenes()) {
    std::vector<const ObjectDesc*> roots;
    for (auto& o : s->objects) roots.push_back(&o);
    check_tree(roots, s->file, "scene \"" + s->name + "\"");
  }
  return errors;
}

}  // namespace engine
