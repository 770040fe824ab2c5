#pragma once
// Files of a report folder (crash and error reports in the data folder),
// made so that a link planted in the data folder is never followed: every
// name is opened relative to an open folder, folders with O_NOFOLLOW and an
// owner check, files as fresh names (O_CREAT | O_EXCL | O_NOFOLLOW). Every
// call here is a plain system call, safe in a signal handler: a crash report
// is written with them while the game dies.
#include <cstddef>

namespace platform {

// Opens the folder `name` inside the open folder `dir_fd` (made, mode 0700,
// when `create` and missing). Refuses a link in its place and a folder that
// belongs to another user. Returns the descriptor, or -1.
int open_report_folder(int dir_fd, const char* name, bool create);

// Makes a new folder `name` inside `dir_fd` (mode 0700) and opens it; -1 when
// the name is taken (or anything fails): a report never reuses a folder.
int make_fresh_folder(int dir_fd, const char* name);

// Creates the new file `name` inside `dir_fd` (mode 0600) for writing; -1
// when the name is taken, by a link or anything else.
int create_report_file(int dir_fd, const char* name);

// Writes all of `data`, going on after interruptions. False on an error.
// (The crash-safe writes of AtomicFile use it too.)
bool write_all(int fd, const void* data, std::size_t size);
// A NUL-terminated text.
bool write_all(int fd, const char* text);

// Flushes a finished file to disk and closes it (a report should survive the
// machine going down right after the crash).
void finish_file(int fd);

}  // namespace platform
