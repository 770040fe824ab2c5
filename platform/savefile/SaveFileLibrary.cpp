/*
 * Opens named save documents from one folder, after checking the name and opening the folder anew
 * for each call. Both open functions go through check_name, open_folder and load, then differ in
 * what they do with a missing or damaged file: open_read gives nothing, open_write starts an empty
 * document. The documents returned hold a path and contents, not the opened folder, and reach
 * storage through their own commit.
 */
#include "platform/savefile/SaveFileLibrary.h"

#include "platform/fs/AtomicFile.h"
#include "platform/fs/JsonFile.h"
#include "platform/fs/OwnFolder.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

namespace {

// An Ok status with a non-empty error means the content is usable but incomplete, so callers must
// look at both.
struct Loaded {
    ReadStatus status;
    nlohmann::ordered_json content;
    std::string error;
};

// The file is read by its bare name relative to the opened folder, which is why the name must have
// passed valid_name.
Loaded load(const OwnFolder& folder, const std::string& name) {
    const std::filesystem::path path = folder.path() / name;
    ReadResult file = read_file_in(folder.fd(), name, path);
    if (!file.ok()) return {file.status, {}, file.error};
    std::string error;
    auto doc = parse_json_object<nlohmann::ordered_json>(file.text, path, "a JSON object of keys and values", error);
    if (!doc) return {ReadStatus::Unreadable, {}, error};
    return {ReadStatus::Ok, std::move(*doc), error};  // an error here: read in part (see parse_json_object)
}

}  // namespace

// The limit of 128 counts bytes, and the character ranges are ASCII only, so the result does not
// depend on the locale. "save 1.txt" passes; "a/b" fails on the slash and ".save" on its leading
// dot.
bool SaveFileLibrary::valid_name(const std::string& name) {
    if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
    if (name.front() == ' ' || name.back() == ' ' || name.front() == '.') return false;
    for (unsigned char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '_' || c == '-' || c == ' ';
        if (!ok) return false;
    }
    // ".tmp" and ".broken" belong to the crash-safe writer.
    auto ends_with = [&](const std::string& s) {
        // The length is compared first because name.size() - s.size() is unsigned: for "a" and
        // ".tmp" it would wrap round and compare would throw.
        return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
    };
    return !ends_with(".tmp") && !ends_with(".broken");
}

bool SaveFileLibrary::check_name(const std::string& name, std::string* error) const {
    if (valid_name(name)) return true;
    const std::string why = "save document \"" + name + "\": expected a plain file name";
    log_(why);
    if (error) *error = why;
    return false;
}

// A query does not create the folder, and a bad name is simply false without a log line. Anything
// of that name counts, even a folder.
bool SaveFileLibrary::exists(const std::string& name) const {
    if (!valid_name(name)) return false;
    OwnFolder folder = OwnFolder::open(folder_, false);
    struct stat st {};
    return folder && ::fstatat(folder.fd(), name.c_str(), &st, 0) == 0;
}

// Callers must still test the returned folder before using its descriptor; the log line here is
// for a refused one only.
OwnFolder SaveFileLibrary::open_folder(bool create, std::string* error) const {
    std::string why;
    OwnFolder folder = OwnFolder::open(folder_, create, &why);
    if (folder.status() == OwnFolder::Status::Refused) {
        log_("Save folder " + why + "; nothing is read or written there");
        if (error) *error = why;
    }
    return folder;
}

std::optional<SaveDocument> SaveFileLibrary::open_read(const std::string& name, std::string* error) const {
    if (!check_name(name, error)) return std::nullopt;
    OwnFolder folder = open_folder(false, error);
    if (!folder) return std::nullopt;
    Loaded l = load(folder, name);
    if (l.status != ReadStatus::Ok) {
        // A file that is merely missing is reported through the error text but not logged.
        if (l.status == ReadStatus::Unreadable) log_("Save file \"" + name + "\" cannot be read: " + l.error);
        if (error) *error = l.error;
        return std::nullopt;
    }
    if (!l.error.empty()) log_("Save file \"" + name + "\" was read in part: " + l.error);
    return SaveDocument(name, path_of(name), std::move(l.content), false, log_, durability_);
}

// Test the returned optional, not the error text: a damaged file sets the error and still yields
// an empty document.
std::optional<SaveDocument> SaveFileLibrary::open_write(const std::string& name, std::string* error) const {
    if (!check_name(name, error)) return std::nullopt;
    OwnFolder folder = open_folder(true, error);
    if (!folder) return std::nullopt;
    Loaded l = load(folder, name);
    if (l.status == ReadStatus::Ok) {
        if (!l.error.empty()) log_("Save file \"" + name + "\" was read in part: " + l.error);
        return SaveDocument(name, path_of(name), std::move(l.content), !l.error.empty(), log_, durability_);
    }
    if (l.status == ReadStatus::Unreadable) {
        log_("Save file \"" + name + "\" cannot be read, starting it empty: " + l.error);
        if (error) *error = l.error;
    }
    // The flag is true only for an unreadable file, as a missing one leaves nothing to copy aside.
    // The stored file stays as it is until the document is committed.
    return SaveDocument(name, path_of(name), nlohmann::ordered_json::object(), l.status == ReadStatus::Unreadable, log_, durability_);
}

}  // namespace platform
