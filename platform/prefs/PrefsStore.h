#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/LogSink.h"
#include "platform/fs/AtomicFile.h"

namespace platform {

// The persistent settings store: keys to int, float or string values, kept in
// one JSON file ("prefs.json" in the data folder). A key holds one value of one
// type; reading it as another type, or reading a key never set, gives nothing.
// Changes live in memory until `save`, which rewrites the file crash-safely.
class PrefsStore {
public:
    using Value = std::variant<int, float, std::string>;

    static constexpr const char* file_name = "prefs.json";

    // Reads the store from `path` at once. A missing file is an empty store; a
    // damaged one reads as empty too (see `load_error`), is left untouched, and
    // is kept aside as "<file>.broken" by the first save that replaces it.
    // Unsynced only for a run's scratch folder (platform/fs/AtomicFile.h).
    explicit PrefsStore(std::filesystem::path path, LogSink log = stdout_log(), Durability durability = Durability::Synced);

    void set_int(const std::string& key, int value);
    void set_float(const std::string& key, float value);
    void set_string(const std::string& key, const std::string& value);

    std::optional<int> get_int(const std::string& key) const;
    std::optional<float> get_float(const std::string& key) const;
    std::optional<std::string> get_string(const std::string& key) const;
    bool has_key(const std::string& key) const;
    void delete_key(const std::string& key);
    void delete_all();
    std::vector<std::string> keys() const;

    // Writes every key to the file; false (with `last_error`) when it failed,
    // in which case the values stay in memory for the next save.
    bool save();

    // Re-reads the file, dropping unsaved changes.
    void reload();

    const std::filesystem::path& path() const { return path_; }
    // Why the last read found nothing usable ("" when the file was fine or absent);
    // also lists entries that were skipped because their type was wrong.
    const std::string& load_error() const { return load_error_; }
    const std::string& last_error() const { return last_error_; }

private:
    std::filesystem::path path_;
    LogSink log_;
    Durability durability_;
    std::map<std::string, Value> values_;
    std::string load_error_;
    std::string last_error_;
    bool keep_damaged_ = false;  // the file on disk was damaged: keep a copy before replacing it
};

}  // namespace platform
