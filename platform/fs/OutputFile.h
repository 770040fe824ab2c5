#pragma once
// Files a person names for the game to write (a screenshot's --out, a
// recording's --record). Such a path can be anything, so the game writes
// only to a regular file or to a name that is free: the bytes go to a
// temporary file made fresh beside the target (O_CREAT | O_EXCL |
// O_NOFOLLOW), which is flushed and then renamed over a regular file, or
// onto a free name only while it is still free. A device, a FIFO, a socket,
// a folder or a link at the name is refused and left as it is, and so is a
// folder that does not exist: none is made.
//
// create_output_temp and install_output are plain system calls, safe in a
// signal handler: a crash writes the recording as far as it got with them.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/fs/AtomicFile.h"

namespace platform {

// "" when `path` can be written as an output file, otherwise why not, with
// the path ("/dev/null: a device, not a regular file", "out/x.png: the folder
// out does not exist").
std::string check_output_path(const std::filesystem::path& path);

// The temporary name beside `path` that this process writes it through
// ("<path>.<pid>.tmp").
std::string output_temp_path(const std::filesystem::path& path);

// Creates `temp` as a new file for writing (never one that exists, nor
// through a link). Returns the descriptor, or -1 with errno set.
int create_output_temp(const char* temp);

// Flushes the finished `temp` (its descriptor `fd`, closed here) and moves
// it to `path`: over a regular file, or onto a free name while it is free.
// Anything else at `path` stays, and `temp` is removed. True when moved.
bool install_output(int fd, const char* temp, const char* path);

// The whole of it: checks `path`, writes `data` through a fresh temporary
// and moves it into place. Never throws; the error names the path.
WriteResult write_output_file(const std::filesystem::path& path, std::string_view data);

}  // namespace platform
