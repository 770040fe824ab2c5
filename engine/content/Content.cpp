/*
 * Turns YAML scene and template files into descriptions checked against the class registry.
 * load_folder reads just the head of a file where it can and lists it as pending; scene() and
 * find_template() parse a pending file when it is first asked for, and placing a template in a
 * scene asks for it in the same way. read_ahead may read and parse the YAML on worker threads, but
 * the descriptions are built on the calling thread after the worker is joined. A ContentParser
 * gathers the errors of one file, and a file with errors is not indexed: its errors are added to
 * errors_ instead.
 */
#include "engine/content/Content.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <fstream>
#include <optional>
#include <functional>
#include <sstream>

#include "engine/content/SceneCache.h"
#include "engine/core/Component.h"
#include "engine/core/Files.h"
#include "engine/core/Hash.h"
#include "engine/core/Registry.h"
#include "platform/config/LoadYaml.h"

namespace engine {

namespace {
// yaml-cpp counts lines from 0 and marks an unknown place with -1, so the first line becomes 1 and
// 0 means that no line is known.
int line_of(const YAML::Node& n) { return n.Mark().line >= 0 ? n.Mark().line + 1 : 0; }

// A scalar written as a number that no double holds finitely (1e400, inf,
// nan): an error, never a value.
bool non_finite_numeral(const YAML::Node& n) {
  // yaml-cpp gives a quoted scalar the tag "!", so a quoted "nan" or "inf" passes as text, while
  // the bare word is caught here.
  if (!n.IsScalar() || n.Scalar().empty() || n.Tag() == "!") return false;
  char* end = nullptr;
  const double d = std::strtod(n.Scalar().c_str(), &end);
  return end && *end == '\0' && !std::isfinite(d);
}

std::string node_kind(const YAML::Node& n) {
  switch (n.Type()) {
    case YAML::NodeType::Null: return "nothing";
    case YAML::NodeType::Scalar: return "\"" + n.Scalar() + "\"";
    case YAML::NodeType::Sequence: return "a list";
    case YAML::NodeType::Map: return "a map";
    default: return "something undefined";
  }
}
}  // namespace

// Reads one file's YAML into descriptions, collecting every error it finds.
class ContentParser {
 public:
  // Holds references to the content and its registry, so both must outlive the parser. `file` is
  // the label put on errors; nothing is opened through it.
  ContentParser(Content& content, std::string file) : content_(content), reg_(content.registry_), file_(std::move(file)) {}

  std::vector<ContentError> errors;
  std::vector<SourceFile> uses;  // the template files placed, and those they place

  // Records the error and returns, so that parsing goes on and one pass can report several
  // mistakes. The caller itself must skip the bad value.
  void fail(const YAML::Node& n, const std::string& msg) { errors.emplace_back(file_, line_of(n), msg); }
  void fail_line(int line, const std::string& msg) { errors.emplace_back(file_, line, msg); }

  // The whole scalar must be a number: strtod stops at the m of "1.5m", so that is refused. `out`
  // may be overwritten even when the result is false, so it counts only after true.
  bool number(const YAML::Node& n, double& out) {
    if (!n.IsScalar()) return false;
    const std::string& s = n.Scalar();
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
  }

  // Just these spellings count; "TRUE" or "1" is no bool. `out` is left alone when the text is
  // none of them.
  bool boolean(const YAML::Node& n, bool& out) {
    if (!n.IsScalar()) return false;
    const std::string& s = n.Scalar();
    if (s == "true" || s == "True" || s == "yes" || s == "on") return out = true, true;
    if (s == "false" || s == "False" || s == "no" || s == "off") return out = false, true;
    return false;
  }

  // A number a float holds (not 1e39, which would be infinite).
  bool float_number(const YAML::Node& n, double& out) {
    return number(n, out) && std::fabs(out) <= double(std::numeric_limits<float>::max());
  }

  // Needs exactly `count` numbers, and `count` may be at most 3, the size of the buffer. With 2
  // the third part is 0. `out` is written after every element has been accepted, so a failed call
  // leaves it as it was.
  bool vec(const YAML::Node& n, std::size_t count, Vec3& out) {
    if (!n.IsSequence() || n.size() != count) return false;
    double v[3] = {0, 0, 0};
    for (std::size_t i = 0; i < count; ++i)
      if (!float_number(n[i], v[i])) return false;
    out = {float(v[0]), float(v[1]), float(v[2])};
    return true;
  }

  // Converts a YAML value to a value of the field type; false (with an
  // error) when it does not fit.
  bool convert(const YAML::Node& n, const FieldType& t, Value& out, const std::string& what) {
    // Both helpers report and return false, so that a case below can refuse a value in one
    // statement. `what` is the path to the value, such as Class.field[2].key, built up as convert
    // calls itself.
    auto expected = [&] {
      fail(n, what + ": expected " + t.describe(&reg_) + ", found " + node_kind(n));
      return false;
    };
    // A number past what the field's type holds (9e18 for an int, 1e39 for a float).
    auto out_of_range = [&] {
      fail(n, what + ": expected " + t.describe(&reg_) + " from " + Value(t.min).to_string() + " to " +
                  Value(t.max).to_string() + ", found " + n.Scalar());
      return false;
    };
    switch (t.kind) {
      case FieldKind::Bool: {
        bool b;
        if (!boolean(n, b)) return expected();
        out = Value(b);
        return true;
      }
      case FieldKind::Int: {
        double d;
        // A whole number may be written with a fraction of zero: 3.0 passes and 3.5 is refused as
        // the wrong kind. The range is tested afterwards, so a whole number that is too large gets
        // the message with the limits.
        if (!number(n, d) || d != std::floor(d)) return expected();
        if (!t.holds(d)) return out_of_range();
        out = Value(d);
        return true;
      }
      case FieldKind::Float: {
        double d;
        // number() is used here rather than float_number(), so that 1e39 reaches the range test
        // and its clearer message instead of being called no number.
        if (!number(n, d)) return expected();
        if (!t.holds(d)) return out_of_range();
        out = Value(d);
        return true;
      }
      case FieldKind::String:
        // A key with nothing after it means the empty text. It returns before t.check, which
        // therefore does not see this case.
        if (n.IsNull()) {
          out = Value(std::string());
          return true;
        }
        if (!n.IsScalar()) return expected();
        // The text is taken as written, with no reading as a number or bool: 007 stays "007".
        out = Value(n.Scalar());
        if (t.check) {
          std::string msg = t.check(out);
          if (!msg.empty()) {
            fail(n, what + ": " + msg);
            return false;
          }
        }
        return true;
      // Kept as a Vec3 whose z is 0, since vec() fills the parts it was not given with 0.
      case FieldKind::Vec2: {
        Vec3 v;
        if (!vec(n, 2, v)) return expected();
        out = Value(v);
        return true;
      }
      case FieldKind::Vec3: {
        Vec3 v;
        if (!vec(n, 3, v)) return expected();
        out = Value(v);
        return true;
      }
      // Written in content as three Euler angles, and turned into a quaternion here.
      case FieldKind::Quat: {
        Vec3 v;
        if (!vec(n, 3, v)) return expected();
        out = Value(Quat::euler(v));
        return true;
      }
      // Either a scalar that parse_hex_color accepts or a list of three or four numbers. Alpha
      // starts at 1, so [1, 0.5, 0] is opaque.
      case FieldKind::Color: {
        Color c;
        if (n.IsScalar() && parse_hex_color(n.Scalar().c_str(), c)) {
          out = Value(c);
          return true;
        }
        if (n.IsSequence() && (n.size() == 3 || n.size() == 4)) {
          double v[4] = {1, 1, 1, 1};
          for (std::size_t i = 0; i < n.size(); ++i)
            if (!float_number(n[i], v[i])) return expected();
          out = Value(Color{float(v[0]), float(v[1]), float(v[2]), float(v[3])});
          return true;
        }
        return expected();
      }
      case FieldKind::Key: {
        if (!n.IsScalar() || !key_from_name(n.Scalar())) return expected();
        out = Value(n.Scalar());
        return true;
      }
      // Two forms with two kinds of value: the words give the finished mask as a number, all 32
      // bits or 0, while a list gives the layer numbers themselves, as in [0, 8].
      case FieldKind::LayerMask: {
        if (n.IsScalar() && (n.Scalar() == "everything" || n.Scalar() == "nothing")) {
          out = Value(n.Scalar() == "everything" ? double(0xFFFFFFFFu) : 0.0);
          return true;
        }
        if (!n.IsSequence()) return expected();
        ValueList l;
        for (auto e : n) {
          double d;
          // The range is tested before the cast, because casting a double that an int cannot hold
          // is undefined. The last comparison refuses fractions such as 2.5.
          if (!number(e, d) || d < 0 || d > 31 || d != double(int(d))) return expected();
          l.emplace_back(d);
        }
        out = Value(std::move(l));
        return true;
      }
      case FieldKind::Object:
      case FieldKind::Component:
        // An empty reference is allowed and queues nothing for check_references; required_fields
        // is what refuses it where the field must be set.
        if (n.IsNull()) {
          out = Value();
          return true;
        }
        if (!n.IsScalar() || n.Scalar().empty()) return expected();
        out = Value(RefPath{n.Scalar(), line_of(n)});
        // The target may stand further down in the file, so the reference is queued with its line
        // and checked once all objects are known. The pointer to `t` must stay valid until then.
        refs_.push_back({&t, n.Scalar(), line_of(n), what});
        return true;
      case FieldKind::List: {
        if (n.IsNull()) {
          out = Value(ValueList{});
          return true;
        }
        if (!n.IsSequence()) return expected();
        ValueList l;
        bool ok = true;
        // Goes on after a bad element so that each one is reported with its index. The bad element
        // still takes its place in the list, and the false result keeps the field from being set.
        for (std::size_t i = 0; i < n.size(); ++i) {
          Value e;
          if (!convert(n[i], *t.element, e, what + "[" + std::to_string(i) + "]")) ok = false;
          l.push_back(std::move(e));
        }
        out = Value(std::move(l));
        return ok;
      }
      // A map with t.members accepts just those keys; a member with a type is converted to it, and
      // one without takes any value that plain() allows. Without t.members every key is refused as
      // unknown.
      case FieldKind::Map: {
        if (!n.IsMap()) return expected();
        ValueList entries;
        bool ok = true;
        for (auto it = n.begin(); it != n.end(); ++it) {
          std::string key = it->first.as<std::string>("");
          const MapMember* member = nullptr;
          if (t.members)
            for (auto& m : *t.members)
              if (key == m.name) member = &m;
          if (!member) {
            fail(it->first, what + ": unknown key \"" + key + "\" (expected " + t.describe(&reg_) + ")");
            ok = false;
            continue;
          }
          Value v;
          if (member->type) {
            if (!convert(it->second, *member->type, v, what + "." + key)) {
              ok = false;
              continue;
            }
          } else if (!plain(it->second, v)) {
            fail(it->second, what + "." + key + ": expected a number, bool, text or list, found " + node_kind(it->second));
            ok = false;
            continue;
          }
          // A map is stored as a list of pairs in file order: {a: 1, b: 2} becomes [[a, 1], [b,
          // 2]]. The search for required keys below and rebase_value both rely on this shape.
          entries.push_back(Value(ValueList{Value(key), std::move(v)}));
        }
        if (t.members)
          for (auto& m : *t.members) {
            if (!m.required) continue;
            bool present = false;
            for (auto& e : entries) present = present || e.as<ValueList>()[0].as<std::string>() == m.name;
            if (!present) {
              fail(n, what + ": expected the key \"" + std::string(m.name) + "\"");
              ok = false;
            }
          }
        out = Value(std::move(entries));
        // The type's own check runs just on a map whose members all converted, so it need not cope
        // with missing required keys or wrong types.
        if (ok && t.check) {
          std::string msg = t.check(out);
          if (!msg.empty()) {
            fail(n, what + ": " + msg);
            return false;
          }
        }
        return ok;
      }
    }
    // Each case above returns, so this is reached just for a kind that has no case.
    return expected();
  }

  // An untyped value of a map: a number, bool, text, or a list of those.
  bool plain(const YAML::Node& n, Value& out) {
    if (n.IsScalar()) {
      // Must come before the number test: number() refuses 1e400, and without this line it would
      // fall through and be kept as text.
      if (non_finite_numeral(n)) return false;
      double d;
      bool b;
      // The order decides what an untyped scalar becomes: first a number, then a bool, then text.
      // So 5 is a number, `on` is true and `open` is text.
      if (number(n, d)) out = Value(d);
      else if (boolean(n, b)) out = Value(b);
      else out = Value(n.Scalar());
      return true;
    }
    if (n.IsSequence()) {
      ValueList l;
      for (auto e : n) {
        Value v;
        // One bad element refuses the whole list; the caller reports it at the list itself. Lists
        // may be nested, but a map inside one is refused.
        if (!plain(e, v)) return false;
        l.push_back(std::move(v));
      }
      out = Value(std::move(l));
      return true;
    }
    return false;
  }

  // Adds one FieldSetting to `cd` for each key that names a scene field and converts. Bad keys are
  // reported and passed over. `allow_enabled` is true for the forms whose fields stand directly
  // under the component's key, where `enabled` is mixed in with them.
  void fields_of(const YAML::Node& map, const ClassInfo& cls, ComponentDesc& cd, bool allow_enabled) {
    if (map.IsNull()) return;
    if (!map.IsMap()) {
      fail(map, cls.name + ": expected a map of fields, found " + node_kind(map));
      return;
    }
    for (auto it = map.begin(); it != map.end(); ++it) {
      std::string key = it->first.as<std::string>("");
      // Taken before the field lookup, so in these forms `enabled` means the component's own
      // switch even if the class has a field of that name.
      if (allow_enabled && key == "enabled") {
        bool b;
        if (!boolean(it->second, b)) fail(it->second, "enabled: expected true or false");
        else cd.enabled = b;
        continue;
      }
      // Fields kept by the behaviour are found here too, so that the next test can tell a misspelt
      // name from a real field that content may not set.
      const FieldInfo* f = cls.field(key);
      if (!f) {
        fail(it->first, "unknown field \"" + key + "\" of " + cls.name + known_fields(cls));
        continue;
      }
      if (!f->scene) {
        fail(it->first, "\"" + key + "\" of " + cls.name + " is state kept by the behaviour, not a scene field");
        continue;
      }
      FieldSetting s;
      // Points into the registry's ClassInfo; required_fields later compares this address to find
      // out which fields were set.
      s.field = f;
      s.line = line_of(it->second);
      if (convert(it->second, f->type, s.value, cls.name + "." + key)) cd.fields.push_back(std::move(s));
    }
  }

  // Every field the class marks required is set, and not to nothing.
  void required_fields(const YAML::Node& at, const ClassInfo& cls, const ComponentDesc& cd) {
    for (auto& f : cls.fields) {
      // A field whose conversion failed has no entry in cd.fields, so a required one is reported
      // here as unset in addition to its conversion error.
      if (!f.required) continue;
      bool set = false;
      for (auto& fs : cd.fields)
        if (fs.field == &f && !fs.value.is_none()) set = true;
      if (!set)
        fail(at, cls.name + "." + f.name + " is required and unset: expected " + f.type.describe(&reg_));
    }
  }

  std::string known_fields(const ClassInfo& cls) {
    std::string s;
    for (auto& f : cls.fields)
      if (f.scene) s += (s.empty() ? "" : ", ") + f.name;
    return s.empty() ? " (it has no scene fields)" : " (expected one of: " + s + ")";
  }

  // Reads one entry of a component list in one of two forms: {behaviour: Name, fields: {...},
  // enabled: false}, looked up by class name, or a single key such as {collider: {...}}, looked up
  // by scene key. An entry whose kind is unknown adds nothing to the object; one with bad fields
  // is still added, but its errors keep the whole file out.
  void component(const YAML::Node& n, ObjectDesc& od) {
    if (!n.IsMap()) {
      fail(n, "a component: expected a map such as {behaviour: Name} or {collider: {...}}, found " + node_kind(n));
      return;
    }
    ComponentDesc cd;
    cd.line = line_of(n);
    if (n["behaviour"]) {
      std::string name = n["behaviour"].as<std::string>("");
      const ClassInfo* cls = reg_.find(name);
      if (!cls || !cls->is_behaviour) {
        fail(n["behaviour"], "unknown behaviour \"" + name + "\"");
        return;
      }
      // A class without a create function cannot be made, so content has to name one derived from
      // it.
      if (!cls->create) {
        fail(n["behaviour"], "behaviour \"" + name + "\" is abstract (expected a behaviour derived from it)");
        return;
      }
      cd.cls = cls;
      for (auto it = n.begin(); it != n.end(); ++it) {
        std::string key = it->first.as<std::string>("");
        if (key == "behaviour") continue;
        if (key == "fields") fields_of(it->second, *cls, cd, false);
        else if (key == "enabled") {
          bool b;
          if (!boolean(it->second, b)) fail(it->second, "enabled: expected true or false");
          else cd.enabled = b;
        } else {
          fail(it->first, "unknown key \"" + key + "\" of a behaviour (expected fields or enabled)");
        }
      }
      // Missing fields are reported at the `fields` map when there is one, otherwise at the
      // behaviour's name, so that the error has a line to point to.
      required_fields(n["fields"] ? n["fields"] : n["behaviour"], *cls, cd);
      od.components.push_back(std::move(cd));
      return;
    }
    // In this form `enabled` belongs inside the value, as in {collider: {enabled: false}}; beside
    // the kind it would be a second key and is refused here.
    if (n.size() != 1) {
      fail(n, "a component: expected one key naming its kind (behaviour, collider, camera, ...)");
      return;
    }
    auto it = n.begin();
    std::string key = it->first.as<std::string>("");
    const ClassInfo* cls = reg_.find_scene_key(key);
    if (!cls) {
      fail(it->first, "unknown component \"" + key + "\"" + known_components());
      return;
    }
    cd.cls = cls;
    fields_of(it->second, *cls, cd, true);
    od.components.push_back(std::move(cd));
  }

  std::string known_components() {
    std::string s;
    for (auto& c : reg_.classes())
      if (!c->scene_key.empty()) s += (s.empty() ? "" : ", ") + c->scene_key;
    return " (expected behaviour" + (s.empty() ? std::string() : ", " + s) + ")";
  }

  // Fills `od` from one object and calls itself for the children. `parent_path` is the path of the
  // object above, empty for a root. A placed template is copied in first and the object's own keys
  // are applied on top: single values replace the template's, while components and children are
  // added after those it brings.
  void object(const YAML::Node& n, ObjectDesc& od, const std::string& parent_path) {
    if (!n.IsMap()) {
      fail(n, "an object: expected a map with at least a name, found " + node_kind(n));
      return;
    }
    od.line = line_of(n);
    std::string template_root;
    // A template placed in the scene: start from a copy of it.
    if (auto t = n["template"]) {
      std::string path = t.as<std::string>("");
      // The lookup may parse a pending template there and then, with a parser of its own. That
      // parser's errors go to the content's list, and this file gets the error below as well.
      const TemplateDesc* td = content_.find_template(path);
      if (!td) {
        fail(t, "no resource template at \"" + path + "\"");
        return;
      }
      // Keeps each file once, however often it is placed. td->uses already holds the templates
      // placed inside that template, so adding both gives the complete set without walking down
      // again.
      auto used = [this](const SourceFile& f) {
        for (const SourceFile& u : uses)
          if (u.file == f.file) return;
        uses.push_back(f);
      };
      used({td->file, td->source_hash});
      for (const SourceFile& f : td->uses) used(f);
      // Copying the template's root overwrites the line, so it is saved and put back: the object
      // keeps the line where it is placed rather than one from the template file.
      int line = od.line;
      od = td->root;
      od.line = line;
      // Taken before `name` can change it, since the references inside the template begin with the
      // root's name in its own file.
      template_root = od.name;
    }
    // A placed template brings its own name, so `name` may be left out there.
    if (!n["name"] && od.name.empty()) {
      fail(n, "an object: expected a name");
      return;
    }
    if (auto nm = n["name"]) od.name = nm.as<std::string>("");
    // Paths join names with '/', and find_desc splits at it, so an object with a slash in its name
    // could not be reached by a reference.
    if (od.name.find('/') != std::string::npos) fail(n["name"], "an object name cannot hold '/'");
    std::string path = parent_path.empty() ? od.name : parent_path + "/" + od.name;
    // Done before the object's own keys are read: references written in this file already use this
    // file's paths, and just those copied from the template must move. With root Lamp placed as
    // Desk under Room, Lamp/Bulb becomes Room/Desk/Bulb.
    if (!template_root.empty()) rebase(od, template_root, path);
    for (auto it = n.begin(); it != n.end(); ++it) {
      std::string key = it->first.as<std::string>("");
      // A copy: `it->second` lives in a temporary that yaml-cpp's iterator
      // hands out, gone at the end of this statement.
      const YAML::Node v = it->second;
      Vec3 p;
      bool b;
      double d;
      if (key == "name" || key == "template") continue;
      if (key == "tag") {
        if (!v.IsScalar()) fail(v, "tag: expected text");
        else od.tag = v.Scalar();
      } else if (key == "layer") {
        if (!number(v, d) || d < 0 || d > 31 || d != double(int(d))) fail(v, "layer: expected a whole number 0..31");
        else od.layer = int(d);
      } else if (key == "active") {
        if (!boolean(v, b)) fail(v, "active: expected true or false");
        else od.active = b;
      } else if (key == "keep_alive") {
        if (!boolean(v, b)) fail(v, "keep_alive: expected true or false");
        else od.keep_alive = b;
      } else if (key == "unreachable_ok") {
        if (!v.IsScalar() || v.Scalar().empty()) fail(v, "unreachable_ok: expected the reason, as text");
        else od.unreachable_ok = v.Scalar();
      } else if (key == "position") {
        if (!vec(v, 3, p)) fail(v, "position: expected [x, y, z]");
        else od.position = p;
      } else if (key == "rotation") {
        if (!vec(v, 3, p)) fail(v, "rotation: expected Euler degrees [x, y, z]");
        else od.rotation = Quat::euler(p);
      } else if (key == "scale") {
        // One number scales all axes alike: 2 gives [2, 2, 2].
        if (number(v, d)) od.scale = {float(d), float(d), float(d)};
        else if (!vec(v, 3, p)) fail(v, "scale: expected [x, y, z] or one number");
        else od.scale = p;
      } else if (key == "components") {
        if (!v.IsSequence()) {
          fail(v, "components: expected a list");
          continue;
        }
        for (auto c : v) component(c, od);
      } else if (key == "children") {
        if (!v.IsSequence()) {
          fail(v, "children: expected a list of objects");
          continue;
        }
        for (auto c : v) {
          ObjectDesc child;
          // The child gets the full path of this object, from which its own path and those of its
          // template's references are built.
          object(c, child, path);
          od.children.push_back(std::move(child));
        }
      } else if (const ClassInfo* cls = reg_.find_scene_key(key)) {
        // Shorthand: an object-level key that names a component kind (shape, rect).
        ComponentDesc cd;
        cd.cls = cls;
        cd.line = line_of(v);
        // Reads the value as the single-key form in a component list does, with `enabled` allowed
        // among the fields.
        fields_of(v, *cls, cd, true);
        od.components.push_back(std::move(cd));
      } else {
        fail(it->first, "unknown key \"" + key +
                            "\" of an object (expected name, tag, layer, active, keep_alive, unreachable_ok, position, rotation, "
                            "scale, template, components, children or a component kind)");
      }
    }
  }

  // After the whole file: every reference names an object of the file, and a
  // component reference an object that carries such a component.
  void check_references(const std::vector<ObjectDesc>& roots) {
    // Runs over every reference queued by convert. References inside a placed template were
    // checked when its own file was parsed and are not in this list.
    for (auto& r : refs_) {
      std::string path = r.path;
      std::string type;
      // A reference may name the class after '#': Root/Child#Name asks for the component of class
      // Name on Root/Child. Without it, any component that fits the field will do.
      auto hash = path.find('#');
      if (hash != std::string::npos) {
        type = path.substr(hash + 1);
        path = path.substr(0, hash);
      }
      const ObjectDesc* od = find_desc(roots, path);
      if (!od) {
        fail_line(r.line, r.what + ": no object at \"" + path + "\" in this file (expected an object path such as Root/Child)");
        continue;
      }
      // A reference to an object is met once the object exists; the rest concerns components.
      if (r.type->kind != FieldKind::Component) continue;
      bool found = false;
      for (auto& c : od->components) {
        if (!type.empty() && c.cls->name != type) continue;
        // No real component exists yet, so a sample instance of the class is handed to the field
        // type's cast, which tells whether it fits. A class that cannot be created has a null
        // probe and does not match.
        Component* probe = content_.probe(*c.cls);
        if (probe && r.type->cast(probe)) {
          found = true;
          break;
        }
      }
      if (!found)
        fail_line(r.line, r.what + ": \"" + path + "\" carries no " +
                              (type.empty() ? component_name(*r.type) : type) + " component");
    }
  }

  std::string component_name(const FieldType& t) {
    // Falls back to "such", so that the message still reads as a sentence: carries no such
    // component.
    const ClassInfo* ci = t.component ? reg_.find(*t.component) : nullptr;
    return ci ? ci->name : "such";
  }

  // A template copied into a scene under another path: its references to
  // its own objects follow it.
  static void rebase_value(Value& v, const std::string& from, const std::string& to) {
    if (auto* r = v.get_if<RefPath>()) {
      const std::string& p = r->path;
      // The match must end at a path boundary. With `from` as Lamp, the paths Lamp, Lamp/Bulb and
      // Lamp#Light are moved, but Lampshade is not.
      if (p == from || (p.size() > from.size() && p.compare(0, from.size(), from) == 0 &&
                        (p[from.size()] == '/' || p[from.size()] == '#')))
        v = Value(RefPath{to + p.substr(from.size()), r->line});
    } else if (auto* l = v.get_if<ValueList>()) {
      // Lists are rebuilt with each element rebased. This covers maps too, as they are stored as
      // lists of pairs; their keys are text, not RefPath values, and stay as they are.
      ValueList copy = *l;
      for (auto& e : copy) rebase_value(e, from, to);
      v = Value(std::move(copy));
    }
  }
  static void rebase(ObjectDesc& od, const std::string& from, const std::string& to) {
    for (auto& c : od.components)
      for (auto& f : c.fields) rebase_value(f.value, from, to);
    // The children use the same `from` and `to`, because each path in the template starts at its
    // root, however deep the object that holds it.
    for (auto& ch : od.children) rebase(ch, from, to);
  }

  // Walks down one name at a time: for Root/Child it looks for Root among the roots, then for
  // Child among its children. The first sibling of a name is taken and no other is tried. The
  // result points into `roots` and is valid while those lists do not change.
  static const ObjectDesc* find_desc(const std::vector<ObjectDesc>& roots, const std::string& path) {
    std::string_view rest = path;
    const std::vector<ObjectDesc>* level = &roots;
    const ObjectDesc* cur = nullptr;
    while (true) {
      auto slash = rest.find('/');
      // Without a slash left, substr takes the whole rest, which is then the last name of the
      // path.
      std::string_view part = rest.substr(0, slash);
      cur = nullptr;
      for (auto& o : *level)
        if (o.name == part) {
          cur = &o;
          break;
        }
      if (!cur) return nullptr;
      if (slash == std::string_view::npos) return cur;
      rest.remove_prefix(slash + 1);
      level = &cur->children;
    }
  }

  // A reference met during conversion, kept until the file is complete. `type` points to the
  // field's type, or to the element type for a reference in a list.
  struct PendingRef {
    const FieldType* type;
    std::string path;
    int line;
    std::string what;
  };
  Content& content_;
  const Registry& reg_;
  std::string file_;
  std::vector<PendingRef> refs_;
};

// ------------------------------------------------------------------------

const Value* SceneDesc::setting(std::string_view key) const {
  // Null means that the scene file does not set the key, so that the caller can tell this from a
  // setting without a value.
  auto it = settings.find(std::string(key));
  return it == settings.end() ? nullptr : &it->second;
}

// A scene file, and the template files it places, read and parsed as YAML
// on a worker thread ahead of the scene's load.
struct Content::ReadAheadFile {
  std::string name;  // the scene's name or the template's path
  std::filesystem::path file;
  bool read = false;    // the file could be read
  std::string why;      // and why not, when it could not
  bool parsed = false;  // and is valid YAML: doc holds it; otherwise errors say why
  YAML::Node doc;
  std::uint64_t hash = 0;  // of the file's bytes
  std::vector<ContentError> errors;
};

// Belongs to the worker from its start until it is joined: read_ahead fills it before the thread
// begins, and parse_pending_scene looks at the results after the join. The template list is a
// copy, because the loading thread goes on changing the content's own list.
struct Content::ReadAhead {
  ReadAheadFile scene;
  std::map<std::string, std::filesystem::path> template_files;  // the templates not parsed when it started
  std::vector<ReadAheadFile> templates;
  // Set when the scene's cache was current: then nothing was parsed.
  const Registry* cache_registry = nullptr;  // null: no cache is tried
  std::uint64_t cache_signature = 0;
  BakeFolder cache_bakes;  // where the cache is looked for
  std::unique_ptr<SceneDesc> cached;
  std::thread worker;
};

Content::Content(const Registry& registry) : registry_(registry) {}

// Destroying a std::thread that is still joinable ends the program, so a read-ahead that no scene
// claimed is waited for here. The workers also use the registry through a pointer, which must stay
// valid until they are done.
Content::~Content() {
  for (auto& [name, r] : read_ahead_)
    if (r->worker.joinable()) r->worker.join();
}

Component* Content::probe(const ClassInfo& cls) const {
  // One instance is made per class and kept for later checks. For a class without create a null is
  // stored, so it too is looked up just once.
  auto it = probes_.find(&cls);
  if (it != probes_.end()) return it->second.get();
  std::unique_ptr<Component> c;
  if (cls.create) c = cls.create();
  Component* raw = c.get();
  probes_[&cls] = std::move(c);
  return raw;
}

namespace {
// A content file: a regular file of at most k_max_content_bytes.
bool read_file(const std::filesystem::path& p, std::string& out, std::string* why = nullptr) {
  return read_whole_file(p, out, k_max_content_bytes, why);
}

ContentError unreadable(const std::filesystem::path& file, const std::string& why) {
  return ContentError(file.string(), 0, "cannot read the file: " + why);
}

// Every file named *.yaml or *.yml under `dir`. Whatever stands under such
// a name but a folder (a pipe, a device, a link to one, a dangling link) is
// listed too, so that reading it reports it rather than passing it over.
std::vector<std::filesystem::path> yaml_files(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  // A missing folder gives an empty list and no error, so content without templates or scenes is
  // allowed.
  if (!std::filesystem::is_directory(dir, ec)) return out;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().extension() != ".yaml" && it->path().extension() != ".yml") continue;
    std::error_code type_ec;
    if (!it->is_directory(type_ec)) out.push_back(it->path());
  }
  // The file system lists entries in no fixed order. Sorting makes the load order, and with it
  // which of two files with the same name counts as the first, the same on each run.
  std::sort(out.begin(), out.end());
  return out;
}

// Turns yaml-cpp's exception into an entry in `errs`. The list is a parameter so that a worker
// thread can collect into its own and leave the content's errors_ alone.
bool parse_yaml(const std::string& text, const std::string& file, YAML::Node& out, std::vector<ContentError>& errs) {
  try {
    out = platform::load_yaml(text);
    return true;
  } catch (const YAML::Exception& e) {
    errs.emplace_back(file, e.mark.line >= 0 ? e.mark.line + 1 : 0, "not valid YAML: " + e.msg);
    return false;
  }
}

// Guesses the type from the text, since settings have no declared types. Here just `true` and
// `false` are bools, so `yes` stays text, unlike in a component's bool field. A map or an empty
// value gives an empty Value.
Value setting_value(const YAML::Node& n) {
  if (n.IsScalar()) {
    const std::string& s = n.Scalar();
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    if (!s.empty() && end && *end == '\0') return Value(d);
    if (s == "true") return Value(true);
    if (s == "false") return Value(false);
    return Value(s);
  }
  if (n.IsSequence()) {
    ValueList l;
    for (auto e : n) l.push_back(setting_value(e));
    // Three numbers in a row are taken as a vector: [0, 1, 0] becomes a Vec3, while [0, 1] stays a
    // list.
    if (l.size() == 3 && l[0].is<double>() && l[1].is<double>() && l[2].is<double>())
      return Value(Vec3{float(l[0].number()), float(l[1].number()), float(l[2].number())});
    return Value(std::move(l));
  }
  return Value();
}
// The scene from the cache beside its file, when that cache is current.
std::unique_ptr<SceneDesc> cached_scene(const BakeFolder& bakes, const std::filesystem::path& file,
                                        const std::string& text, const Registry& registry, std::uint64_t signature) {
  std::string bytes;
  // Without a readable cache file the result is null, and the caller parses the scene instead.
  if (!read_whole_file(scene_cache_path(bakes, file), bytes, k_max_bake_bytes)) return nullptr;
  return decode_scene_cache(bytes, file, text, registry, signature);
}
}  // namespace

bool Content::add_scene_text(const std::string& text, const std::string& file) {
  YAML::Node doc;
  if (!parse_yaml(text, file, doc, errors_)) return false;
  return add_scene_doc(doc, file, hash_bytes(text));
}

// Builds a scene from parsed YAML, either just read or handed over by a read-ahead. Errors gather
// in the parser, and the scene is indexed if there are none; otherwise it is dropped whole.
bool Content::add_scene_doc(const YAML::Node& doc, const std::string& file, std::uint64_t source_hash) {
  ContentParser p(*this, file);
  auto scene = std::make_unique<SceneDesc>();
  scene->file = file;
  scene->source_hash = source_hash;
  if (!doc.IsMap()) {
    p.fail(doc, "a scene file: expected a map with scene: and objects:");
  } else {
    if (!doc["scene"] || !doc["scene"].IsScalar()) p.fail(doc, "a scene file: expected \"scene: Name\"");
    else scene->name = doc["scene"].Scalar();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      std::string key = it->first.as<std::string>("");
      if (key == "scene") continue;
      if (key == "objects") {
        if (!it->second.IsSequence()) {
          p.fail(it->second, "objects: expected a list of objects");
          continue;
        }
        const YAML::Node list = it->second;  // not a reference into the iterator's temporary
        scene->objects.reserve(list.size());
        for (auto o : list) {
          ObjectDesc od;
          // A root has no parent, so its path is its bare name. References in the file are written
          // from there.
          p.object(o, od, "");
          scene->objects.push_back(std::move(od));
        }
      } else if (key == "settings") {
        if (!it->second.IsMap()) {
          p.fail(it->second, "settings: expected a map");
          continue;
        }
        for (auto s = it->second.begin(); s != it->second.end(); ++s) {
          const std::string name = s->first.as<std::string>("");
          // setting_value takes whatever strtod accepts, infinities included, so they have to be
          // refused before it is called.
          if (non_finite_numeral(s->second)) p.fail(s->second, "settings." + name + ": expected a finite number, found " + s->second.Scalar());
          else scene->settings[name] = setting_value(s->second);
        }
      } else {
        p.fail(it->first, "unknown key \"" + key + "\" of a scene (expected scene, settings or objects)");
      }
    }
    // Has to wait until all objects are read, since a reference may point to one further down.
    p.check_references(scene->objects);
    scene->uses = std::move(p.uses);
  }
  // Compares with scenes already indexed; a pending one is not seen here, which is why
  // index_scenes parses that one first when two files share a name.
  if (!scene->name.empty() && scene_index_.count(scene->name))
    p.fail(doc["scene"], "scene \"" + scene->name + "\" is defined twice (also in " + scene_index_[scene->name]->file + ")");
  if (!p.errors.empty()) {
    errors_.insert(errors_.end(), p.errors.begin(), p.errors.end());
    return false;
  }
  index_scene(std::move(scene));
  return true;
}

void Content::index_scene(std::unique_ptr<SceneDesc> scene) {
  // A scene listed by index_scenes already has its place in the order and keeps it when it is
  // parsed later.
  if (std::find(scene_order_.begin(), scene_order_.end(), scene->name) == scene_order_.end())
    scene_order_.push_back(scene->name);
  // The index holds a plain pointer and scenes_ owns the scene. The description stays where it is
  // on the heap when scenes_ grows, so pointers handed out by scene() remain valid.
  scene_index_[scene->name] = scene.get();
  scenes_.push_back(std::move(scene));
}

bool Content::add_cached_scene(std::unique_ptr<SceneDesc> scene, const std::string& name) {
  // False means that the cache is of no use: there is none, it holds a scene of another name, or
  // the name is taken. No error is recorded, as the caller then parses the file.
  if (!scene || scene->name != name || scene_index_.count(name)) return false;
  index_scene(std::move(scene));
  ++scenes_from_cache_;
  return true;
}

std::uint64_t Content::scene_cache_signature() const {
  // Worked out on first use and then kept, so classes registered after that do not change it.
  if (!signature_known_) {
    signature_ = registry_signature(registry_);
    signature_known_ = true;
  }
  return signature_;
}

bool Content::add_template_text(const std::string& text, const std::string& file) {
  YAML::Node doc;
  if (!parse_yaml(text, file, doc, errors_)) return false;
  return add_template_doc(doc, file, hash_bytes(text));
}

// The counterpart of add_scene_doc for one template. Placing another template inside it leads back
// here through find_template, each time with a new parser.
bool Content::add_template_doc(const YAML::Node& doc, const std::string& file, std::uint64_t source_hash) {
  ContentParser p(*this, file);
  auto t = std::make_unique<TemplateDesc>();
  t->file = file;
  t->source_hash = source_hash;
  if (!doc.IsMap() || !doc["template"] || !doc["template"].IsScalar() || !doc["object"]) {
    p.fail(doc, "a template file: expected \"template: path\" and \"object: {...}\"");
  } else {
    t->path = doc["template"].Scalar();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      std::string key = it->first.as<std::string>("");
      if (key != "template" && key != "object")
        p.fail(it->first, "unknown key \"" + key + "\" of a template (expected template and object)");
    }
    // Parsed as a root, so the paths inside a template start with its root's name. object() relies
    // on this when it rebases a placed copy.
    p.object(doc["object"], t->root, "");
    std::vector<ObjectDesc> roots;
    roots.push_back(t->root);
    // A template may refer just to its own objects: the list searched holds its root and nothing
    // of the scene that will place it.
    p.check_references(roots);
    t->uses = std::move(p.uses);
    if (template_index_.count(t->path))
      p.fail(doc["template"], "template \"" + t->path + "\" is defined twice (also in " + template_index_[t->path]->file + ")");
  }
  if (!p.errors.empty()) {
    errors_.insert(errors_.end(), p.errors.begin(), p.errors.end());
    return false;
  }
  template_index_[t->path] = t.get();
  templates_.push_back(std::move(t));
  return true;
}

bool Content::load_scene_file(const std::filesystem::path& file) {
  // The same file asked for twice (a test and its script) is taken in once.
  std::error_code ec;
  // Resolves links and dots, so that two spellings of one path compare equal. A file that
  // index_scenes has listed as pending counts as taken in too.
  std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ec);
  if (ec) canonical = file;
  if (std::find(files_read_.begin(), files_read_.end(), canonical) != files_read_.end()) return true;
  std::string text, why;
  if (!read_file(file, text, &why)) {
    errors_.push_back(unreadable(file, why));
    return false;
  }
  bool ok = add_scene_text(text, file.string());
  // Noted on success only, so that a file with errors is tried again when it is next asked for.
  if (ok) files_read_.push_back(canonical);
  return ok;
}

bool Content::load_template_file(const std::filesystem::path& file) {
  std::string text, why;
  if (!read_file(file, text, &why)) {
    errors_.push_back(unreadable(file, why));
    return false;
  }
  return add_template_text(text, file.string());
}

void Content::load_templates(const std::filesystem::path& dir) {
  // Templates may place other templates: read them until no more succeed.
  std::vector<std::filesystem::path> left = yaml_files(dir);
  while (!left.empty()) {
    std::vector<std::filesystem::path> failed;
    // A round's errors are provisional, since a template may fail just because one it places has
    // not been read yet. If a places b, round one fails on a and reads b, and round two reads a
    // with no error left over.
    auto saved = errors_;
    std::vector<ContentError> last_errors;
    for (auto& f : left) {
      std::size_t before = errors_.size();
      if (!load_template_file(f)) {
        failed.push_back(f);
        last_errors.insert(last_errors.end(), errors_.begin() + long(before), errors_.end());
      }
    }
    errors_ = saved;
    // A full round without one success means that waiting longer will not help, so its errors
    // stand. In any other case the list has become shorter, and so the loop ends.
    if (failed.size() == left.size()) {
      errors_.insert(errors_.end(), last_errors.begin(), last_errors.end());
      break;
    }
    left = std::move(failed);
  }
}

std::size_t Content::load_scenes(const std::filesystem::path& dir) {
  const std::vector<std::filesystem::path> files = yaml_files(dir);
  // The return value counts the files found, not those that loaded; failures show in errors_.
  for (auto& f : files) load_scene_file(f);
  return files.size();
}

namespace {
// The value of a top-level `key:` line near the top of a YAML file, when it
// is a plain or simply quoted scalar on that line; nothing when only the
// parser can tell (flow or block values, escapes, no such line early on).
std::optional<std::string> header_value(const std::filesystem::path& file, std::string_view key) {
  // The head of the file only: the line is near the top. A stream would
  // cost more to set up than the read.
  // Opened without waiting (a pipe with no writer would hold the start),
  // and only a regular file is looked into: anything else is left to the
  // full read, which reports it.
  char head[4096];
  std::size_t size = 0;
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // A read may return less than was asked for, so it is repeated until the buffer is full or the
  // file ends. A call broken off by a signal is tried again, and any other error is treated as the
  // end of the file.
  for (;;) {
    const ssize_t got = ::read(fd, head + size, sizeof head - size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    size += static_cast<std::size_t>(got);
    if (size == sizeof head) break;
  }
  ::close(fd);
  std::string_view left(head, size);
  const bool whole = size < sizeof head;  // otherwise the last line may be cut: it is not read
  std::string line;
  // Looks at no more than 64 lines. When the buffer was filled, a last line without its newline
  // may be incomplete and is left out.
  for (int n = 0; n < 64 && !left.empty(); ++n) {
    std::size_t end = left.find('\n');
    if (end == std::string_view::npos && !whole) break;
    line.assign(left.substr(0, end));
    left = end == std::string_view::npos ? std::string_view() : left.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // An indented line belongs to a nested value. Skipping it keeps a `template:` deep inside an
    // object from being taken for the file's own key.
    if (line.empty() || line[0] == '#' || line[0] == ' ' || line[0] == '\t') continue;
    // The colon must follow the key at once, so looking for `scene` passes over `scenery: x`.
    if (line.compare(0, key.size(), key) != 0 || line.size() <= key.size() || line[key.size()] != ':') {
      // A flow map, a document marker or a directive: the parser decides.
      if (line[0] == '{' || line[0] == '-' || line[0] == '%' || line[0] == '\xEF') return std::nullopt;
      continue;
    }
    std::string_view v(line);
    v.remove_prefix(key.size() + 1);
    // In YAML a plain key needs a blank after its colon, so `scene:Name` is not a key with a
    // value; the parser has to judge it.
    if (!v.empty() && v[0] != ' ' && v[0] != '\t') return std::nullopt;
    while (!v.empty() && (v[0] == ' ' || v[0] == '\t')) v.remove_prefix(1);
    // The value may stand on the following lines, which this scan does not join.
    if (v.empty()) return std::nullopt;
    std::string out;
    std::string_view rest;
    if (v[0] == '"') {
      auto close = v.find('"', 1);
      // An unclosed quote may go on over the next line, and a backslash begins an escape; both are
      // left to the parser.
      if (close == std::string_view::npos || v.substr(1, close - 1).find('\\') != std::string_view::npos)
        return std::nullopt;
      out = std::string(v.substr(1, close - 1));
      rest = v.substr(close + 1);
    } else if (v[0] == '\'') {
      // Within single quotes a doubled quote stands for one, so 'It''s' gives It's. The loop stops
      // at the closing quote; if `i` reaches the end, there was none on this line.
      std::size_t i = 1;
      for (; i < v.size(); ++i) {
        if (v[i] != '\'') {
          out += v[i];
        } else if (i + 1 < v.size() && v[i + 1] == '\'') {
          out += '\'';
          ++i;
        } else {
          break;
        }
      }
      if (i >= v.size()) return std::nullopt;
      rest = v.substr(i + 1);
    } else {
      // At the start of a value these characters open a list, map, anchor, alias, tag, block text
      // or comment, or are not allowed, so the value is not plain text.
      if (std::string_view("[]{}&*!|>%@`,?:#\"'").find(v[0]) != std::string_view::npos) return std::nullopt;
      // A '#' begins a comment when a blank stands before it: `Harbour # first` gives Harbour,
      // while `Dock#2` is kept whole.
      auto hash = v.find(" #");
      if (hash != std::string_view::npos) v = v.substr(0, hash);
      while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
      if (v.find(": ") != std::string_view::npos || v.find(" #") != std::string_view::npos) return std::nullopt;
      return std::string(v);
    }
    while (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.remove_prefix(1);
    // After the closing quote just blanks or a comment may follow; anything else is for the parser
    // to refuse.
    if (!rest.empty() && rest[0] != '#') return std::nullopt;
    return out;
  }
  return std::nullopt;
}
}  // namespace

void Content::index_scenes(const std::filesystem::path& dir) {
  // The folder's real path once, rather than each file's: every part of a
  // path costs a look at the file system.
  std::error_code ec;
  std::filesystem::path real_dir = std::filesystem::weakly_canonical(dir, ec);
  if (ec) real_dir = dir;
  for (auto& f : yaml_files(dir)) {
    std::filesystem::path canonical = (real_dir / f.lexically_relative(dir)).lexically_normal();
    if (std::find(files_read_.begin(), files_read_.end(), canonical) != files_read_.end()) continue;
    std::optional<std::string> name = header_value(f, "scene");
    if (!name || name->empty() || scene_index_.count(*name) || pending_scenes_.count(*name)) {
      // Only the parser can tell, or the name is taken (the parser reports
      // it twice defined): parse it now.
      if (name) parse_pending_scene(*name);
      // If the name belonged to a pending scene, that one has just been parsed, so this load finds
      // it in the index and can name both files in the error.
      load_scene_file(f);
      continue;
    }
    // The scene is now known by name but not parsed. Its place in the order is fixed here, and
    // noting the path keeps a later load_scene_file from reading the file a second time.
    pending_scenes_[*name] = f;
    scene_order_.push_back(*name);
    files_read_.push_back(canonical);
  }
}

void Content::index_templates(const std::filesystem::path& dir) {
  for (auto& f : yaml_files(dir)) {
    std::optional<std::string> path = header_value(f, "template");
    if (!path || path->empty() || template_index_.count(*path) || pending_templates_.count(*path)) {
      // As with scenes, the first holder of the path is parsed before the second file, so that the
      // clash is reported against a template in the index.
      if (path) parse_pending_template(*path);
      load_template_file(f);
      continue;
    }
    pending_templates_[*path] = f;
  }
}

// Parses a listed scene when it is first needed, from the first source that works: the result of a
// read-ahead, the scene cache, or the file itself. Returns null when the name is not pending or
// the scene has errors, which are then in errors_.
const SceneDesc* Content::parse_pending_scene(const std::string& name) {
  auto it = pending_scenes_.find(name);
  if (it == pending_scenes_.end()) return nullptr;
  std::filesystem::path file = it->second;
  // Taken off the list whatever the outcome, so a broken scene is parsed and reported once. The
  // path is copied first, because erasing destroys the entry that holds it.
  pending_scenes_.erase(it);
  bool ok = false;
  std::unique_ptr<ReadAhead> r;
  if (auto ra = read_ahead_.find(name); ra != read_ahead_.end()) {
    r = std::move(ra->second);
    read_ahead_.erase(ra);
    // Waits for the worker to finish; its results may not be touched before this.
    r->worker.join();
    if (r->cached) {
      if (add_cached_scene(std::move(r->cached), name)) return scene_index_[name];
      r.reset();  // a cache of another name: the file is parsed below
    }
  }
  if (r) {
    // The templates it places first, as parsing the scene looks them up;
    // one parsed meanwhile (spawned by the scene before) is passed over.
    for (ReadAheadFile& t : r->templates) {
      auto p = pending_templates_.find(t.name);
      // Also passes over a template that an earlier one in this loop places: building that one
      // fetched it through find_template and took it off the pending list.
      if (p == pending_templates_.end() || p->second != t.file) continue;
      // Erased before it is built, so that a template placing itself is not found as pending and
      // parsed again without end.
      pending_templates_.erase(p);
      if (!t.read) errors_.push_back(unreadable(t.file, t.why));
      else if (!t.parsed) errors_.insert(errors_.end(), t.errors.begin(), t.errors.end());
      else add_template_doc(t.doc, t.file.string(), t.hash);
    }
    ReadAheadFile& f = r->scene;
    // What the worker could not read or parse is reported here, on the loading thread, so that
    // errors_ is changed by one thread alone.
    if (!f.read) errors_.push_back(unreadable(file, f.why));
    else if (!f.parsed) errors_.insert(errors_.end(), f.errors.begin(), f.errors.end());
    else ok = add_scene_doc(f.doc, file.string(), f.hash);
  } else {
    std::string text, why;
    if (!read_file(file, text, &why)) {
      errors_.push_back(unreadable(file, why));
    } else {
      // The file's text is read even when the cache is used, because decoding takes it as an
      // argument. If the cache is refused, the same text is parsed below.
      if (use_scene_cache_ && add_cached_scene(cached_scene(bake_folder_, file, text, registry_, scene_cache_signature()), name))
        return scene_index_[name];
      ok = add_scene_text(text, file.string());
    }
  }
  // index_scenes listed the name before the scene was parsed, so it has to go again when parsing
  // fails; otherwise scene_names would offer a scene that cannot be had.
  if (!ok) scene_order_.erase(std::remove(scene_order_.begin(), scene_order_.end(), name), scene_order_.end());
  auto found = scene_index_.find(name);
  return found == scene_index_.end() ? nullptr : found->second;
}

const TemplateDesc* Content::parse_pending_template(const std::string& path) {
  auto it = pending_templates_.find(path);
  if (it == pending_templates_.end()) return nullptr;
  std::filesystem::path file = it->second;
  // Taken off the list before parsing: a template that places itself
  // finds no template by its path instead of parsing itself again.
  pending_templates_.erase(it);
  load_template_file(file);
  auto found = template_index_.find(path);
  return found == template_index_.end() ? nullptr : found->second;
}

void Content::parse_all() const {
  // Parsing on demand is hidden behind const lookups, and the cast lets this one change the
  // content in the same way. Each parse removes its entry from the pending list, so the loop ends.
  auto* self = const_cast<Content*>(this);
  while (!self->pending_templates_.empty()) {
    std::string path = self->pending_templates_.begin()->first;  // a copy: parsing erases the entry
    self->parse_pending_template(path);
  }
  // A copy, because a scene that fails is erased from scene_order_ during the loop. Names parsed
  // earlier are no longer pending and cost just a lookup.
  std::vector<std::string> order = scene_order_;
  for (auto& name : order) self->parse_pending_scene(name);
}

void Content::load_folder(const std::filesystem::path& root) {
  // The first folder loaded remains the root; further folders add content but do not change it.
  if (root_.empty()) root_ = root;
  // Templates go first, since index_scenes parses some scenes at once, and those must find the
  // templates they place.
  index_templates(root / "templates");
  index_scenes(root / "scenes");
}

// A lookup that may parse: the first call for a pending scene can take time, add errors and parse
// templates as well. Although const, it changes the content, so two threads may not call it at
// once.
const SceneDesc* Content::scene(std::string_view name) const {
  auto it = scene_index_.find(std::string(name));
  if (it != scene_index_.end()) return it->second;
  if (pending_scenes_.empty()) return nullptr;
  return const_cast<Content*>(this)->parse_pending_scene(std::string(name));
}

const TemplateDesc* Content::find_template(std::string_view path) const {
  auto it = template_index_.find(std::string(path));
  if (it != template_index_.end()) return it->second;
  if (pending_templates_.empty()) return nullptr;
  // Reached while a scene or another template is being parsed, which is how templates that place
  // templates are read in the right order without a sort.
  return const_cast<Content*>(this)->parse_pending_template(std::string(path));
}

namespace {
// Leaves its outcome in `f`: `why` when the file could not be read, `errors` when it is not valid
// YAML, otherwise the document and its hash. `text` is a buffer that the caller reuses for the
// next file.
void read_and_parse(Content::ReadAheadFile& f, std::string& text) {
  f.read = read_file(f.file, text, &f.why);
  if (!f.read) return;
  f.hash = hash_bytes(text);
  f.parsed = parse_yaml(text, f.file.string(), f.doc, f.errors);
}

// Every `template:` value anywhere in the document.
void placed_templates(const YAML::Node& n, std::vector<std::string>& out) {
  if (n.IsMap()) {
    for (auto it = n.begin(); it != n.end(); ++it) {
      // Searches maps and lists at any depth, so templates placed on children are found too. The
      // names are gathered as they come, repeats included.
      if (it->first.IsScalar() && it->first.Scalar() == "template" && it->second.IsScalar()) out.push_back(it->second.Scalar());
      else placed_templates(it->second, out);
    }
  } else if (n.IsSequence()) {
    for (auto e : n) placed_templates(e, out);
  }
}
}  // namespace

// The body of the worker thread. It works on `r` and on the registry that `r` points to, and does
// not touch the Content, which the loading thread may be changing meanwhile.
void Content::read_ahead_files(ReadAhead& r) {
  std::string text;
  if (r.cache_registry) {
    r.scene.read = read_file(r.scene.file, text, &r.scene.why);
    if (!r.scene.read) return;
    r.cached = cached_scene(r.cache_bakes, r.scene.file, text, *r.cache_registry, r.cache_signature);
    if (r.cached) return;
  }
  read_and_parse(r.scene, text);
  if (!r.scene.parsed) return;
  std::vector<std::string> wanted;
  placed_templates(r.scene.doc, wanted);
  // Goes by index because `wanted` grows inside the loop as templates name further templates; an
  // iterator would be invalid after the vector moved.
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    auto f = r.template_files.find(wanted[i]);
    // Not in the list: the template was parsed before the read-ahead began, was handled earlier in
    // this loop, or does not exist. The loading thread sorts that out when it builds the scene.
    if (f == r.template_files.end()) continue;
    ReadAheadFile t;
    t.name = f->first;
    t.file = f->second;
    r.template_files.erase(f);  // each file once
    read_and_parse(t, text);
    // Adds the templates that this one places, so the worker goes on until the whole chain has
    // been read.
    if (t.parsed) placed_templates(t.doc["object"], wanted);
    r.templates.push_back(std::move(t));
  }
}

void Content::read_ahead(const std::vector<std::string>& scene_names) const {
  for (const std::string& name : scene_names) {
    auto pending = pending_scenes_.find(name);
    // Skips names that are unknown or already parsed, and those with a worker under way.
    if (pending == pending_scenes_.end() || read_ahead_.count(name)) continue;
    auto r = std::make_unique<ReadAhead>();
    r->scene.name = name;
    r->scene.file = pending->second;
    r->template_files = pending_templates_;
    if (use_scene_cache_) {
      r->cache_registry = &registry_;
      // Worked out here, before the thread starts, because it fills members of the content that a
      // worker may not touch; the worker gets the finished number.
      r->cache_signature = scene_cache_signature();
      r->cache_bakes = bake_folder_;
    }
    try {
      // The worker holds a plain pointer. Moving the unique_ptr into read_ahead_ below leaves the
      // ReadAhead at the same address, so the pointer stays good until the join.
      r->worker = std::thread([r = r.get()] { read_ahead_files(*r); });
    } catch (const std::system_error&) {
      continue;  // no thread to be had: the scene is read when it loads
    }
    read_ahead_[name] = std::move(r);
  }
}

// A pending scene counts as present without being parsed, so scene() can still return null for it
// if the file turns out to have errors.
bool Content::has_scene(std::string_view name) const {
  const std::string key(name);
  return scene_index_.count(key) || pending_scenes_.count(key);
}

std::vector<std::string> Content::scene_names() const { return scene_order_; }

std::vector<std::string> Content::template_paths() const {
  std::vector<std::string> out;
  for (auto& t : templates_) out.push_back(t->path);
  // Pending templates are listed by the path in their file's head, so asking for the list parses
  // nothing. One that later fails to parse is no longer listed.
  for (auto& [path, file] : pending_templates_) out.push_back(path);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
