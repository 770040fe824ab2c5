/*
 * Reads clip lengths and sample rates from YAML into a map by clip name. load_file reads the text
 * and hands it to load_text, which parses it, checks each clip and adds those that pass. A bad
 * clip is reported and left out while the rest still load, so a false result can leave some clips
 * added.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Files.h"
#include "platform/config/LoadYaml.h"

namespace engine {

namespace {
// A day of sound, and a sample rate past any device's.
constexpr double k_max_clip_seconds = 86400;
constexpr double k_max_clip_rate = 1'000'000;
}  // namespace

const AudioClipInfo* AudioClipLibrary::find(std::string_view name) const {
  auto it = clips_.find(std::string(name));
  return it == clips_.end() ? nullptr : &it->second;
}

bool AudioClipLibrary::load_file(const std::filesystem::path& file, std::vector<ContentError>& errors) {
  std::string text, why;
  if (!read_whole_file(file, text, k_max_content_bytes, &why)) {
    errors.emplace_back(file.string(), 0, "cannot read the clips file: " + why);
    return false;
  }
  return load_text(text, file.string(), errors);
}

bool AudioClipLibrary::load_text(const std::string& text, const std::string& file, std::vector<ContentError>& errors) {
  // yaml-cpp counts lines from 0 and gives -1 for no position; reports count from 1, with 0 for
  // unknown.
  auto line = [](const YAML::Node& n) { return n.Mark().line >= 0 ? n.Mark().line + 1 : 0; };
  // The list may already hold errors from earlier files, so success is judged by whether it grew
  // during this call.
  std::size_t before = errors.size();
  YAML::Node doc;
  try {
    doc = platform::load_yaml(text);
  } catch (const YAML::Exception& e) {
    errors.emplace_back(file, e.mark.line >= 0 ? e.mark.line + 1 : 0, "not valid YAML: " + e.msg);
    return false;
  }
  if (!doc.IsMap() || !doc["clips"] || !doc["clips"].IsMap()) {
    errors.emplace_back(file, line(doc), "a clips file: expected \"clips:\" with a map of clip names");
    return false;
  }
  // The whole scalar must be a number: "2.5s" stops at the s and is refused. strtod also reads
  // "inf" and "nan", which isfinite turns away.
  auto number = [](const YAML::Node& n, double& out) {
    if (!n.IsScalar() || n.Scalar().empty()) return false;
    char* end = nullptr;
    out = std::strtod(n.Scalar().c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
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
    // A failed field clears this but does not end the loop, so each wrong field is reported with
    // its own line.
    bool ok = true;
    for (auto f = v.begin(); f != v.end(); ++f) {
      std::string key = f->first.as<std::string>("");
      if (key == "length") {
        if (!number(f->second, d) || d <= 0 || d > k_max_clip_seconds) {
          errors.emplace_back(file, line(f->second), "clip \"" + name + "\": length: expected seconds above 0, at most 86400");
          ok = false;
        } else {
          info.length = float(d);
        }
      } else if (key == "rate") {
        if (!number(f->second, d) || d < 1 || d > k_max_clip_rate || d != std::floor(d)) {
          errors.emplace_back(file, line(f->second), "clip \"" + name + "\": rate: expected a whole number of samples per second, 1 to 1000000");
          ok = false;
        } else {
          // The checks above make this cast exact: the value is whole and at most 1000000.
          info.rate = int(d);
        }
      } else {
        errors.emplace_back(file, line(f->first), "clip \"" + name + "\": unknown key \"" + key + "\" (expected length or rate)");
        ok = false;
      }
    }
    // Tested only when no field failed, so a bad length is not reported again as a missing one.
    if (ok && info.length <= 0) {
      errors.emplace_back(file, line(v), "clip \"" + name + "\": expected a length");
      ok = false;
    }
    if (ok) add(name, info);
  }
  return errors.size() == before;
}

}  // namespace engine
