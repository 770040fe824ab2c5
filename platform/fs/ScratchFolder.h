#pragma once
// Folders a process makes for itself under the system's temporary folder
// (the data folder of a session script, the files of a fuzz target), named
// PREFIX-<pid>-XXXXXX so that the process they belong to can be told.
//
// A run that is interrupted (SIGINT, SIGTERM) removes its folders before it
// dies; one that is killed outright (SIGKILL, a crash) cannot, so the next
// process to make a folder of the same prefix removes those whose process is
// gone. Only folders of that naming are touched, only real folders (never a
// link) owned by the user running the game, and never one whose process
// still runs. Everything is removed with plain system calls relative to
// open folders, without following a link.
//
// The interrupt handlers are process-wide, as signals are; they are put in
// only where the signal's disposition is still the default, so a program
// that handles SIGINT itself (the window through SDL, libFuzzer) keeps its
// own handling, and the sweep at the next start covers it.
#include <filesystem>
#include <string>

namespace platform {

enum class OnInterrupt { Keep, Remove };

// Makes a new folder `base`/PREFIX-<pid>-XXXXXX, mode 0700, first removing
// the stale folders of that prefix in `base` (once a process). Returns its
// path, or an empty path with errno set. With OnInterrupt::Remove the
// folder is registered with remove_on_interrupt as it is made: this thread
// holds SIGINT and SIGTERM from before the folder is made until it is
// registered, so a signal sent as soon as the folder shows finds it
// registered.
std::filesystem::path make_scratch_folder(const std::filesystem::path& base, const std::string& prefix,
                                          OnInterrupt on_interrupt = OnInterrupt::Keep);

// Removes the folders PREFIX-<pid>-XXXXXX in `base` that are real folders
// of this user whose process is gone. Returns how many were removed.
int remove_stale_scratch_folders(const std::filesystem::path& base, const std::string& prefix);

// Removes `path` and everything under it, never following a link (a link
// inside is removed as a link; a link at `path` itself is left). Write bits
// that were taken away from folders inside are given back first. System
// calls only: safe in a signal handler. True when it is gone.
bool remove_tree(const char* path);

// While registered, SIGINT and SIGTERM remove `folder` before the process
// ends by the signal, as it would have. Up to 8 folders at once.
void remove_on_interrupt(const std::filesystem::path& folder);
void forget_on_interrupt(const std::filesystem::path& folder);

}  // namespace platform
