#include "engine/audio/AudioClipLibrary.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

namespace engine {

const AudioClipInfo* AudioClipLibrary::find(std::string_view name) const {
  auto it = clips_.find(std::string(name));
  return it == clips_.end() ? nullptr : &it->second;
}

bool AudioClipLibrary::load_file(const std::filesystem::path& file, std::vector<ContentError>& errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.emplace_back(file.string(), 0, "cannot read the clips file");
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return load_text(ss.str(), file.string(), errors);
}

bool AudioClipLibrary::load_text(const std::string& text, const std::string& file, std::vector<ContentError>& errors) {
  auto line = [](const YAML::Node& n) { return n.Mark().line >= 0 ? n.Mark().line + 1 : 0; };
  std::size_t before = errors.size();
  YAML::Node doc;
  try {
    doc = YAML::Load(text);
  } catch (const YAML::Exception& e) {
    errors.emplace_back(file, e.mark.line >= 0 ? e.mark.line + 1 : 0, "not valid YAML: " + e.msg);
    return false;
  }
  if (!doc.IsMap() || !doc["clips"] || !doc["clips"].IsMap()) {
    errors.emplace_back(file, line(doc), "a clips file: expected \"clips:\" with a map of clip names");
    return false;
  }
  auto number = [](const YAML::Node& n, double& out) {
    if (!n.IsScalar() || n.Scalar().empty()) return false;
    char* end = nullptr;
    out = std::strtod(n.Scalar().c_str(), &end);
    return end && *end == '\0';
  };
  const YAML::Node clips = doc["clips"];
  for (auto it = clips.begin(); it != clips.end(); ++it) {
    std::string name = it->first.as<std::string>("");
    const YAML::Node v = it->second;
    if (!v.IsMap()) {
      errors.emplace_back(file, line(v), "clip \"" + name + "\": expected {length: seconds, rate: samples per second}");
      continue;
    }
    AudioClipInfo info;
    double d = 0;
    bool ok = true;
    for (auto f = v.begin(); f != v.end(); ++f) {
      std::string key = f->first.as<std::string>("");
      if (key == "length") {
        if (!number(f->second, d) || d <= 0) {
          errors.emplace_back(file, line(f->second), "clip \"" + name + "\": length: expected seconds above 0");
          ok = false;
        } else {
          info.length = float(d);
        }
      } else if (key == "rate") {
        if (!number(f->second, d) || d < 1 || d != double(int(d))) {
          errors.emplace_back(file, line(f->second), "clip \"" + name + "\": rate: expected a whole number of samples per second");
          ok = false;
        } else {
          info.rate = int(d);
        }
      } else {
        errors.emplace_back(file, line(f->first), "clip \"" + name + "\": unknown key \"" + key + "\" (expected length or rate)");
        ok = false;
      }
    }
    if (ok && info.length <= 0) {
      errors.emplace_back(file, line(v), "clip \"" + name + "\": expected a length");
      ok = false;
    }
    if (ok) add(name, info);
  }
  return errors.size() == before;
}

}  // namespace engine
