#pragma once
// The audio clips that content names: each clip's length in seconds and its
// sample rate, so that a source knows when its clip has ended and how long a
// delay given in samples is. Read from content/config/clips.yaml:
//
//   clips:
//     doorOpen: {length: 1.2, rate: 44100}
//     menuMusic: {length: 94.5}          # rate defaults to 44100
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

struct AudioClipInfo {
  float length = 0;  // seconds
  int rate = 44100;  // samples per second
};

class AudioClipLibrary {
 public:
  static constexpr int k_default_rate = 44100;

  void add(std::string name, AudioClipInfo info) { clips_[std::move(name)] = info; }
  const AudioClipInfo* find(std::string_view name) const;
  std::size_t size() const { return clips_.size(); }

  // Reads a clips file; errors (with file and line) are appended to `errors`.
  bool load_file(const std::filesystem::path& file, std::vector<ContentError>& errors);
  bool load_text(const std::string& text, const std::string& file, std::vector<ContentError>& errors);

 private:
  std::unordered_map<std::string, AudioClipInfo> clips_;
};

}  // namespace engine
