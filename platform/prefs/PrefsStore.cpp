/*
 * Loads typed settings from a JSON file into a map, answers reads from that map and writes the
 * whole map back on save. The constructor reads the file at once; after that the getters and
 * setters touch memory only, so unsaved changes are lost at the next reload or with the object.
 * Trouble met while reading sets keep_damaged_, which save hands to the file writer so that the
 * old file is set aside before it is replaced.
 */
#include "platform/prefs/PrefsStore.h"

#include "platform/fs/JsonFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {

PrefsStore::PrefsStore(std::filesystem::path path, LogSink log, Durability durability)
    : path_(std::move(path)), log_(log ? std::move(log) : stdout_log()), durability_(durability) {
    reload();
}

// Starts from an empty state, so a failed read leaves no values behind from an earlier one. A
// missing file counts as an empty store, with no error and no log line.
void PrefsStore::reload() {
    values_.clear();
    load_error_.clear();
    keep_damaged_ = false;
    ReadResult file = read_file(path_);
    if (file.status == ReadStatus::Missing) return;
    if (!file.ok()) {
        // A folder, a pipe, a file we may not open or one past the size limit:
        // the first save keeps it aside first, or leaves it alone if it cannot.
        load_error_ = file.error;
        keep_damaged_ = true;
        log_("Settings store: " + load_error_ + "; starting empty");
        return;
    }
    auto parsed = parse_json_object(file.text, path_, "a JSON object of settings", load_error_);
    if (!parsed) {
        keep_damaged_ = true;
        log_("Settings store: " + load_error_ + "; starting empty, the file is kept");
        return;
    }
    if (!load_error_.empty()) keep_damaged_ = true;  // numbers too large to read: kept aside before a save
    const nlohmann::json& doc = *parsed;
    for (const auto& [key, entry] : doc.items()) {
        bool good = false;
        // An entry is an object with exactly one member, whose key names the type, as in
        // {"volume": {"float": 0.5}}. A bare 0.5 or an extra member makes the entry bad.
        if (entry.is_object() && entry.size() == 1) {
            const std::string& type = entry.begin().key();
            const nlohmann::json& v = entry.begin().value();
            long long i = 0;
            if (type == "int" && json_int_in(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), i)) {
                values_[key] = static_cast<int>(i);
                good = true;
            } else if (type == "float" && v.is_number() && std::isfinite(v.get<double>()) &&
                       std::fabs(v.get<double>()) <= std::numeric_limits<float>::max()) {
                // The size was tested as a double before this cast, because converting a double
                // beyond float's range is undefined; 1e39 is skipped as a bad entry.
                values_[key] = static_cast<float>(v.get<double>());
                good = true;
            } else if (type == "string" && v.is_string()) {
                values_[key] = v.get<std::string>();
                good = true;
            }
        }
        if (!good) {
            // The first problem carries the path and later ones are joined with "; ", so a single
            // log line lists them all. Good entries stay loaded.
            load_error_ += (load_error_.empty() ? path_.string() + ": " : "; ") +
                           std::string("expected {\"int\"|\"float\"|\"string\": value} for \"") + key + "\"";
            keep_damaged_ = true;
        }
    }
    if (!load_error_.empty()) log_("Settings store: " + load_error_ + "; those keys read as absent");
}

// Setting a key replaces its old value even when that had another type.
void PrefsStore::set_int(const std::string& key, int value) { values_[key] = value; }
void PrefsStore::set_float(const std::string& key, float value) { values_[key] = value; }
void PrefsStore::set_string(const std::string& key, const std::string& value) { values_[key] = value; }

// The stored type must match exactly and nothing is converted: after set_int("x", 1),
// get_float("x") gives nullopt although has_key("x") is true.
std::optional<int> PrefsStore::get_int(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
    return std::get<int>(it->second);
}

std::optional<float> PrefsStore::get_float(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) return std::nullopt;
    return std::get<float>(it->second);
}

std::optional<std::string> PrefsStore::get_string(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

bool PrefsStore::has_key(const std::string& key) const { return values_.count(key) != 0; }
void PrefsStore::delete_key(const std::string& key) { values_.erase(key); }
void PrefsStore::delete_all() { values_.clear(); }

// The map is sorted, so the keys come out in ascending order, not in the order they were set.
std::vector<std::string> PrefsStore::keys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
}

bool PrefsStore::save() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (std::holds_alternative<int>(value)) doc[key] = {{"int", std::get<int>(value)}};
        else if (std::holds_alternative<float>(value)) doc[key] = {{"float", float_as_decimal(std::get<float>(value))}};
        else doc[key] = {{"string", std::get<std::string>(value)}};
    }
    // The replace handler puts U+FFFD in place of invalid UTF-8; the default handler would throw
    // and the save would be lost.
    WriteResult w = replace_document(path_, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
                                     keep_damaged_, durability_);
    last_error_ = w.error;
    if (!w.ok) log_("Settings store: " + w.error + "; the values stay for the next save");
    return w.ok;
}

}  // namespace platform
