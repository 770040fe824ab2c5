#pragma once
// Whole-file reads and writes for what the engine reads from outside
// (scenes, templates, clips, the project file, scripts) and keeps beside
// its content (navigation bakes, parsed scenes). Reads take a regular file
// of a bounded size only, through the platform's one reader
// (platform/fs/AtomicFile.h): a pipe, a device or a folder in a file's
// place is an error at once, never a wait or an endless read. Writes are
// of build products: a write replaces the file through a temporary one and
// a rename, so a reader never sees half a file, without the fsyncs that
// the player's documents get.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The largest scene, template, clips or project file read: some seventy
// times the largest scene the games have.
inline constexpr std::uintmax_t k_max_content_bytes = 4u * 1024u * 1024u;
// The largest navigation bake or parsed scene read back.
inline constexpr std::uintmax_t k_max_bake_bytes = 64u * 1024u * 1024u;

// The file's bytes, when it is a regular file of at most `max_bytes`; false
// otherwise, with `why` (if given) saying what is wrong without the path
// ("not a regular file", "larger than 4194304 bytes", "No such file or
// directory").
bool read_whole_file(const std::filesystem::path& file, std::string& out,
                     std::uintmax_t max_bytes = k_max_content_bytes, std::string* why = nullptr);

// Makes the folder a build product goes into, and those above it. False,
// with `error` set, when it cannot.
bool make_parent_folder(const std::filesystem::path& file, std::string* error = nullptr);

// Writes `bytes` to FILE.tmp and renames it over `file`. False, with `error`
// saying what failed, when it cannot; no temporary file is left behind.
bool replace_file(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

}  // namespace engine
