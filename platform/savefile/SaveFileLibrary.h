#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/LogSink.h"
#include "platform/fs/OwnFolder.h"
#include "platform/savefile/SaveDocument.h"

namespace platform {

// The save-file library: named key-value documents ("save.txt"), each kept as
// plain JSON text in the folder "saves" of the data folder, under its own name.
// A name is a plain file name (letters, digits, '.', '_', '-', ' '), never a path.
// The folder is opened at each use without following a link in its place,
// made 0700 (see OwnFolder.h); a link there, or another user's folder, is
// refused and logged, and nothing is read or written.
class SaveFileLibrary {
public:
    // Unsynced only for a run's scratch folder (platform/fs/AtomicFile.h).
    explicit SaveFileLibrary(std::filesystem::path folder, LogSink log = stdout_log(),
                             Durability durability = Durability::Synced)
        : folder_(std::move(folder)), log_(log ? std::move(log) : stdout_log()), durability_(durability) {}

    static bool valid_name(const std::string& name);

    // Whether a document of that name is stored (even a damaged one).
    bool exists(const std::string& name) const;

    // The stored document, or nothing when it is missing, damaged (not a JSON
    // object, a folder in its place, unopenable) or the name is not valid;
    // `error` then says why. Reading never changes the file.
    std::optional<SaveDocument> open_read(const std::string& name, std::string* error = nullptr) const;

    // The stored document with its contents, or an empty one when it is missing
    // or damaged; a damaged file is copied to "<file>.broken" when the new
    // document is first committed. Nothing for an invalid name.
    std::optional<SaveDocument> open_write(const std::string& name, std::string* error = nullptr) const;

    std::filesystem::path path_of(const std::string& name) const { return folder_ / name; }
    // Writes a line about a document to the library's log (what a caller
    // found wrong in it).
    void log(std::string_view line) const { log_(line); }
    const std::filesystem::path& folder() const { return folder_; }

private:
    // The folder, opened (made with `create`); a refused one is logged.
    OwnFolder open_folder(bool create, std::string* error) const;
    // valid_name, logging and reporting a refused name.
    bool check_name(const std::string& name, std::string* error) const;
    std::filesystem::path folder_;
    LogSink log_;
    Durability durability_;
};

}  // namespace platform
