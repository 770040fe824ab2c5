/*
 * Holds one save document as an ordered JSON object, edits it in memory and writes it out as a
 * whole on commit. A failed commit leaves the contents alone and records the reason, so the caller
 * can try again.
 */
#include "platform/savefile/SaveDocument.h"

#include <charconv>

#include "platform/fs/AtomicFile.h"
#include "platform/fs/JsonFile.h"
#include "platform/fs/OwnFolder.h"

namespace platform {

SaveDocument::SaveDocument(std::string name, std::filesystem::path path, nlohmann::ordered_json content,
                           bool damaged_on_disk, LogSink log, Durability durability)
    : name_(std::move(name)), path_(std::move(path)), content_(std::move(content)), damaged_on_disk_(damaged_on_disk),
      log_(log ? std::move(log) : stdout_log()), durability_(durability) {
    // The keyed writes below need an object: operator[] with a string key throws on an array or a
    // number.
    if (!content_.is_object()) content_ = nlohmann::ordered_json::object();
}

void SaveDocument::write(const std::string& key, int value) { content_[key] = value; }
// A plain widening to double would store 0.4f as 0.4000000059604645, and read_text would hand that
// back.
void SaveDocument::write(const std::string& key, float value) { content_[key] = float_as_decimal(value); }
void SaveDocument::write(const std::string& key, double value) { content_[key] = value; }
void SaveDocument::write(const std::string& key, const std::string& value) { content_[key] = value; }

bool SaveDocument::has(const std::string& key) const { return content_.contains(key); }

void SaveDocument::remove(const std::string& key) { content_.erase(key); }

// has() can be true where this gives nothing, for instance when the key holds a list.
std::optional<std::string> SaveDocument::read_text(const std::string& key) const {
    auto it = content_.find(key);
    if (it == content_.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return std::nullopt;
}

bool SaveDocument::commit() {
    // The library's folder, opened again without following a link in its place.
    std::string why;
    OwnFolder folder = OwnFolder::open(path_.parent_path(), true, &why);
    if (!folder) {
        last_error_ = why;
        // Cleared so that written() does not report an earlier commit's success after this
        // failure.
        written_ = false;
        log_("Save file \"" + name_ + "\": " + why);
        return false;
    }
    WriteResult w = replace_document_in(
        folder.fd(), path_.filename().string(), path_,
        content_.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n", damaged_on_disk_,
        durability_);
    // Taken on success too, so an old error does not linger. A commit can succeed with written_
    // false, when the file already held these bytes.
    last_error_ = w.error;
    written_ = w.written;
    if (!w.ok) log_("Save file \"" + name_ + "\": " + w.error);
    return w.ok;
}

}  // namespace platform
