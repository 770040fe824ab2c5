/*
 * Turns a parsed scene into a flat run of bytes and back, so that a load can skip parsing. Writer
 * and Reader mirror each other field by field with no names between the fields, so a change to one
 * needs the same change to the other and a higher k_version. The bytes open with the magic,
 * version, registry signature and source hash and end with a checksum; decoding tests these before
 * it builds any object. Writing encodes the scene and leaves a file that already holds the same
 * bytes alone.
 */
#include "engine/content/SceneCache.h"

#include "engine/content/BakeFolder.h"

#include <cstring>
#include <type_traits>

#include "engine/content/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Hash.h"
#include "engine/core/Registry.h"

namespace engine {

namespace {

constexpr char k_magic[8] = {'N', 'S', 'S', 'C', 'E', 'N', 'E', '\0'};
// Raised whenever the layout below or the way files are parsed changes.
constexpr std::uint32_t k_version = 2;

// An unsupported value clears ok but does not stop the writing; encode_scene_cache tests ok once
// at the end and drops the bytes.
class Writer {
 public:
  std::string out;
  bool ok = true;
  std::string error;

  template <class T>
  void raw(const T& v) {
    // Values are copied as they lie in memory, so byte order and struct layout are those of the
    // machine that writes. A type holding pointers to its data, such as std::string, must go
    // through str instead.
    static_assert(std::is_trivially_copyable_v<T>);
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  void u32(std::uint32_t v) { raw(v); }
  void i32(std::int32_t v) { raw(v); }
  void u64(std::uint64_t v) { raw(v); }
  // A 32-bit length and then the bytes, with no terminator: "abc" takes 4 + 3 = 7 bytes.
  void str(std::string_view s) {
    u32(std::uint32_t(s.size()));
    out.append(s);
  }

  void value(const Value& v) {
    const Value::Storage& s = v.storage();
    // The kind byte is the position of the type in Value::Storage, and Reader::value switches on
    // the same numbers. Reordering the alternatives there changes the meaning of files already
    // written.
    out.push_back(char(s.index()));
    std::visit(
        [this](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
          } else if constexpr (std::is_same_v<T, bool>) {
            out.push_back(x ? 1 : 0);
          } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, Vec3> || std::is_same_v<T, Color> ||
                               std::is_same_v<T, Quat>) {
            raw(x);
          } else if constexpr (std::is_same_v<T, std::string>) {
            str(x);
          } else if constexpr (std::is_same_v<T, RefPath>) {
            str(x.path);
            i32(x.line);
          } else if constexpr (std::is_same_v<T, ValueList>) {
            u32(std::uint32_t(x.size()));
            for (const Value& e : x) value(e);
          } else {
            ok = false;  // a resolved object or component: only a live scene holds those
            error = "a field holds a resolved reference";
          }
        },
        s);
  }

  void object(const ObjectDesc& o) {
    str(o.name);
    str(o.tag);
    i32(o.layer);
    // Bit 0 is active and bit 1 is keep_alive, so an object with both writes 3.
    out.push_back(char((o.active ? 1 : 0) | (o.keep_alive ? 2 : 0)));
    str(o.unreachable_ok);
    raw(o.position);
    raw(o.rotation);
    raw(o.scale);
    i32(o.line);
    u32(std::uint32_t(o.components.size()));
    for (const ComponentDesc& c : o.components) {
      // Classes and fields are stored by name, since their addresses differ from run to run;
      // Reader looks them up in the registry again.
      str(c.cls->name);
      out.push_back(c.enabled ? 1 : 0);
      i32(c.line);
      u32(std::uint32_t(c.fields.size()));
      for (const FieldSetting& f : c.fields) {
        str(f.field->name);
        i32(f.line);
        value(f.value);
      }
    }
    u32(std::uint32_t(o.children.size()));
    for (const ObjectDesc& c : o.children) object(c);
  }
};

// Reads what Writer wrote; every read is bounds-checked, so a damaged file
// is refused rather than read past its end.
class Reader {
 public:
  Reader(std::string_view in, const Registry& registry) : in_(in), registry_(registry) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  std::size_t pos() const { return pos_; }
  // Keeps the first error only, because the failures after it are mostly its consequences.
  void fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
  }

  template <class T>
  T raw() {
    T v{};
    // pos_ never passes the end, so the subtraction cannot wrap. A short read returns a zeroed
    // value and leaves pos_ alone, which lets callers read several fields and test ok afterwards.
    if (in_.size() - pos_ < sizeof v) {
      fail("the file ends early");
      return v;
    }
    std::memcpy(&v, in_.data() + pos_, sizeof v);
    pos_ += sizeof v;
    return v;
  }
  std::uint32_t u32() { return raw<std::uint32_t>(); }
  std::int32_t i32() { return raw<std::int32_t>(); }
  std::uint64_t u64() { return raw<std::uint64_t>(); }
  // The view points into the input bytes, so callers copy whatever must outlive them.
  std::string_view str() {
    std::uint32_t n = u32();
    if (!ok() || in_.size() - pos_ < n) {
      fail("the file ends early");
      return {};
    }
    std::string_view s = in_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  // A count of things each at least `min_size` bytes long, checked against
  // what is left, so that a damaged count cannot ask for a huge allocation.
  std::uint32_t count(std::size_t min_size) {
    // With 100 bytes left and a min_size of 13, a count of 7 passes (91 bytes) and 8 is refused
    // (104). After any failure the result is 0, so loops and resizes that use it do nothing.
    std::uint32_t n = u32();
    if (ok() && std::size_t(n) * min_size > in_.size() - pos_) {
      fail("a count runs past the end of the file");
      return 0;
    }
    return ok() ? n : 0;
  }

  Value value(int depth = 0) {
    const auto index = raw<std::uint8_t>();
    if (!ok()) return {};
    // Limits the recursion, so that deeply nested input cannot exhaust the stack. The outermost
    // value has depth 0, so depth 64 is still read and 65 is refused.
    if (depth > 64) {
      fail("lists nest too deep");
      return {};
    }
    switch (index) {
      case 0: return {};
      case 1: return Value(raw<std::uint8_t>() != 0);
      case 2: return Value(raw<double>());
      case 3: return Value(std::string(str()));
      case 4: return Value(raw<Vec3>());
      case 5: return Value(raw<Color>());
      case 6: return Value(raw<Quat>());
      case 7: {
        RefPath r;
        r.path = std::string(str());
        r.line = i32();
        return Value(std::move(r));
      }
      // Kinds 8 and 9 have no case, as Writer marks a scene holding a resolved reference as
      // failed. The smallest element is a lone kind byte, hence the count with 1.
      case 10: {
        ValueList l;
        std::uint32_t n = count(1);
        l.reserve(n);
        for (std::uint32_t i = 0; i < n && ok(); ++i) l.push_back(value(depth + 1));
        return Value(std::move(l));
      }
      default: fail("a value of unknown kind " + std::to_string(index)); return {};
    }
  }

  void object(ObjectDesc& o, int depth = 0) {
    if (depth > 256) return fail("objects nest too deep");
    o.name = std::string(str());
    o.tag = std::string(str());
    o.layer = i32();
    const auto flags = raw<std::uint8_t>();
    o.active = flags & 1;
    o.keep_alive = flags & 2;
    o.unreachable_ok = std::string(str());
    o.position = raw<Vec3>();
    o.rotation = raw<Quat>();
    o.scale = raw<Vec3>();
    o.line = i32();
    std::uint32_t nc = count(13);
    o.components.resize(nc);
    for (ComponentDesc& c : o.components) {
      if (!ok()) return;
      std::string_view cls = str();
      c.cls = registry_.find(cls);
      if (ok() && !c.cls) return fail("no class \"" + std::string(cls) + "\"");
      c.enabled = raw<std::uint8_t>() != 0;
      c.line = i32();
      std::uint32_t nf = count(9);
      c.fields.resize(nf);
      for (FieldSetting& f : c.fields) {
        if (!ok()) return;
        std::string_view name = str();
        f.field = c.cls->field(name);
        if (ok() && !f.field) return fail("no field \"" + std::string(name) + "\" of " + c.cls->name);
        f.line = i32();
        f.value = value();
      }
    }
    // The minimum must not exceed the size of the smallest object Writer can produce, or valid
    // files would be refused.
    std::uint32_t nk = count(60);
    o.children.resize(nk);
    for (ObjectDesc& c : o.children) {
      if (!ok()) return;
      object(c, depth + 1);
    }
  }

 private:
  std::string_view in_;
  std::size_t pos_ = 0;
  const Registry& registry_;
  std::string error_;
};

}  // namespace

std::filesystem::path scene_cache_path(const BakeFolder& bakes, const std::filesystem::path& scene_file) {
  return bakes.file_for(scene_file, ".parsed");
}

// Fields are hashed in order along with k_version, so reordering, renaming or retyping one changes
// the signature and makes older caches stale.
std::uint64_t registry_signature(const Registry& registry) {
  std::uint64_t h = hash_bytes(k_hash_seed, &k_version, sizeof k_version);
  auto mix = [&h](std::string_view s) {
    h = hash_bytes(s, h);
    // The newline keeps neighbouring strings apart: "ab" then "c" would otherwise hash the same as
    // "a" then "bc".
    h = hash_bytes(h, "\n", 1);
  };
  for (const auto& cls : registry.classes()) {
    mix(cls->name);
    mix(cls->scene_key);
    for (const FieldInfo& f : cls->fields) {
      mix(f.name);
      mix(f.type.describe(&registry));
      mix(f.scene ? (f.required ? "scene, required" : "scene") : "state");
    }
  }
  return h;
}

std::string encode_scene_cache(const SceneDesc& scene, std::uint64_t signature, std::string* error) {
  Writer w;
  w.out.append(k_magic, sizeof k_magic);
  w.u32(k_version);
  w.u64(signature);
  w.u64(scene.source_hash);
  const std::filesystem::path dir = std::filesystem::path(scene.file).parent_path();
  w.u32(std::uint32_t(scene.uses.size()));
  for (const SourceFile& f : scene.uses) {
    // Paths are stored relative to the scene's folder, so the content tree can move as a whole:
    // from content/scenes, content/templates/a.yaml becomes ../templates/a.yaml. Decoding joins
    // them to the folder again.
    w.str(std::filesystem::path(f.file).lexically_relative(dir).generic_string());
    w.u64(f.hash);
  }
  w.str(scene.name);
  w.u32(std::uint32_t(scene.settings.size()));
  for (const auto& [key, value] : scene.settings) {
    w.str(key);
    w.value(value);
  }
  w.u32(std::uint32_t(scene.objects.size()));
  for (const ObjectDesc& o : scene.objects) w.object(o);
  if (!w.ok) {
    if (error) *error = w.error;
    return {};
  }
  w.u64(hash_bytes(w.out));  // of everything before it: a damaged file is refused
  return std::move(w.out);
}

std::unique_ptr<SceneDesc> decode_scene_cache(std::string_view bytes, const std::filesystem::path& scene_file,
                                              std::string_view scene_text, const Registry& registry,
                                              std::uint64_t signature, std::string* why) {
  auto fail = [why](std::string w) -> std::unique_ptr<SceneDesc> {
    if (why) *why = std::move(w);
    return nullptr;
  };
  // Requires 16 bytes, the magic and the checksum, so the subtractions below cannot wrap.
  if (bytes.size() < sizeof k_magic + 8 || std::memcmp(bytes.data(), k_magic, sizeof k_magic) != 0)
    return fail("not a parsed scene");
  std::uint64_t sum;
  std::memcpy(&sum, bytes.data() + bytes.size() - 8, 8);
  if (hash_bytes(bytes.substr(0, bytes.size() - 8)) != sum) return fail("damaged (its checksum does not match)");
  // The reader sees only the bytes between magic and checksum, so no read can take the checksum
  // for content.
  Reader r(bytes.substr(sizeof k_magic, bytes.size() - sizeof k_magic - 8), registry);
  if (r.u32() != k_version) return fail("written by another version");
  if (r.u64() != signature) return fail("written for other classes or fields");
  const std::uint64_t scene_hash = hash_bytes(scene_text);
  if (r.u64() != scene_hash) return fail("the scene file has changed");
  auto scene = std::make_unique<SceneDesc>();
  scene->file = scene_file.string();
  scene->source_hash = scene_hash;
  const std::filesystem::path dir = scene_file.parent_path();
  // Each entry is at least 12 bytes, a 4-byte path length and an 8-byte hash.
  std::uint32_t nuses = r.count(12);
  std::string text;
  for (std::uint32_t i = 0; i < nuses && r.ok(); ++i) {
    std::filesystem::path file = (dir / std::string(r.str())).lexically_normal();
    std::uint64_t hash = r.u64();
    if (!r.ok()) break;
    // A template that is missing or differs by one byte makes the whole cache stale, since its
    // contents were copied into the scene when it was parsed.
    if (!read_whole_file(file, text) || hash_bytes(text) != hash) return fail(file.string() + " has changed");
    scene->uses.push_back({file.string(), hash});
  }
  scene->name = std::string(r.str());
  std::uint32_t nsettings = r.count(5);
  for (std::uint32_t i = 0; i < nsettings && r.ok(); ++i) {
    std::string key(r.str());
    scene->settings[key] = r.value();
  }
  std::uint32_t nobjects = r.count(60);
  scene->objects.resize(nobjects);
  for (ObjectDesc& o : scene->objects) {
    if (!r.ok()) break;
    r.object(o);
  }
  // The loops above merely stop on an error; this test keeps a half-filled scene from being
  // returned.
  if (!r.ok()) return fail(r.error());
  return scene;
}

bool write_scene_cache(const BakeFolder& bakes, const SceneDesc& scene, std::uint64_t signature, bool* written,
                       std::string* error) {
  if (written) *written = false;
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::string why;
  std::string bytes = encode_scene_cache(scene, signature, &why);
  // A successful encoding holds at least the magic, so empty bytes can only mean failure.
  if (bytes.empty()) return fail("scene \"" + scene.name + "\" cannot be cached: " + why);
  const std::filesystem::path file = scene_cache_path(bakes, scene.file);
  if (std::string e; !make_parent_folder(file, &e)) return fail(e);
  std::string old;
  // An unreadable or missing old file counts as different and is written. When the bytes match,
  // the call succeeds with written left false.
  if (read_whole_file(file, old, k_max_bake_bytes) && old == bytes) return true;
  std::string replace_error;
  if (!replace_file(file, bytes, &replace_error)) return fail(replace_error);
  if (written) *written = true;
  return true;
}

}  // namespace engine
