#pragma once
// Whole-file reads and writes for what the engine keeps beside its content
// (navigation bakes, parsed scenes, content files). These are build
// products: a write replaces the file through a temporary one and a rename,
// so a reader never sees half a file, without the fsyncs that the player's
// documents get (platform/fs/AtomicFile.h).
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes; false when it cannot be opened or read.
bool read_whole_file(const std::filesystem::path& file, std::string& out);

// Makes the folder a build product goes into, and those above it. False,
// with `error` set, when it cannot.
bool make_parent_folder(const std::filesystem::path& file, std::string* error = nullptr);

// Writes `bytes` to FILE.tmp and renames it over `file`. False, with `error`
// saying what failed, when it cannot; no temporary file is left behind.
bool replace_file(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

}  // namespace engine
