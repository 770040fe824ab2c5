#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/LogSink.h"
#include "platform/fs/AtomicFile.h"

namespace platform {

// One named key-value document of the save-file library, held in memory
// between opening and `commit`. Keys keep the order in which they were first
// written. Values are numbers or strings; `read_text` gives any of them back as
// text, the way the game parses them ("0.4", "2", "hello").
class SaveDocument {
public:
    SaveDocument(std::string name, std::filesystem::path path, nlohmann::ordered_json content, bool damaged_on_disk,
                 LogSink log = stdout_log(), Durability durability = Durability::Synced);

    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& key, int value);
    void write(const std::string& key, float value);
    void write(const std::string& key, double value);
    void write(const std::string& key, const std::string& value);
    void write(const std::string& key, const char* value) { write(key, std::string(value)); }

    bool has(const std::string& key) const;
    // The value as text: a number in its shortest decimal form with a point,
    // a string as it stands. Nothing for a missing key or one holding a list,
    // an object, true/false or null.
    std::optional<std::string> read_text(const std::string& key) const;
    void remove(const std::string& key);

    // Asks the next commit that changes the stored file to copy it to
    // "<file>.broken" first (for a caller that could use only part of it).
    void keep_copy_before_change() { damaged_on_disk_ = true; }

    // Rewrites the whole document to storage, crash-safely, unless the stored
    // file already holds exactly these bytes (then nothing is written). False with
    // `last_error` set when the write failed; the contents stay for a retry.
    bool commit();
    const std::string& last_error() const { return last_error_; }
    // Whether the last commit changed the stored file (false when it held these bytes).
    bool written() const { return written_; }

    const nlohmann::ordered_json& content() const { return content_; }

private:
    std::string name_;
    std::filesystem::path path_;
    nlohmann::ordered_json content_;
    bool damaged_on_disk_;
    LogSink log_;
    Durability durability_;
    std::string last_error_;
    bool written_ = false;
};

}  // namespace platform
