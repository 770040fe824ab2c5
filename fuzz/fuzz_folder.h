#pragma once
// A private folder for the file-store fuzz targets, made once a process and
// removed when it exits. A run that ends otherwise (a finding, a time-out,
// SIGINT, which libFuzzer handles itself) leaves it, and the next run of
// any file target removes it once its process is gone.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/fs/ScratchFolder.h"

namespace fuzz {

inline const std::filesystem::path& folder() {
  struct Folder {
    std::filesystem::path path = platform::make_scratch_folder("/tmp", "nightshift-fuzz");
    Folder() {
      if (path.empty()) std::abort();
    }
    ~Folder() { platform::remove_tree(path.c_str()); }
  };
  static const Folder dir;
  return dir.path;
}

// Writes the input as `name` in the folder, replacing what an earlier input left.
inline std::filesystem::path write_input(const char* name, const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = folder() / name;
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  return file;
}

// Fails the run, with a line libFuzzer prints beside the input.
[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

inline void quiet(std::string_view) {}

}  // namespace fuzz
