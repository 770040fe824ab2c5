#include "platform/savefile/SaveFileLibrary.h"

#include "platform/fs/AtomicFile.h"

namespace platform {

namespace {

struct Loaded {
    ReadStatus status;
    nlohmann::ordered_json content;
    std::string error;
};

Loaded load(const std::filesystem::path& path) {
    ReadResult file = read_file(path);
    if (!file.ok()) return {file.status, {}, file.error};
    auto doc = nlohmann::ordered_json::parse(file.text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object())
        return {ReadStatus::Unreadable, {}, path.string() + ": expected a JSON object of keys and values"};
    return {ReadStatus::Ok, std::move(doc), {}};
}

}  // namespace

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
        return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
    };
    return !ends_with(".tmp") && !ends_with(".broken");
}

bool SaveFileLibrary::exists(const std::string& name) const {
    if (!valid_name(name)) return false;
    std::error_code ec;
    return std::filesystem::exists(path_of(name), ec);
}

std::optional<SaveDocument> SaveFileLibrary::open_read(const std::string& name, std::string* error) const {
    if (!valid_name(name)) {
        if (error) *error = "save document \"" + name + "\": expected a plain file name";
        return std::nullopt;
    }
    Loaded l = load(path_of(name));
    if (l.status != ReadStatus::Ok) {
        if (error) *error = l.error;
        return std::nullopt;
    }
    return SaveDocument(name, path_of(name), std::move(l.content), false);
}

std::optional<SaveDocument> SaveFileLibrary::open_write(const std::string& name, std::string* error) const {
    if (!valid_name(name)) {
        if (error) *error = "save document \"" + name + "\": expected a plain file name";
        return std::nullopt;
    }
    Loaded l = load(path_of(name));
    if (l.status == ReadStatus::Ok) return SaveDocument(name, path_of(name), std::move(l.content), false);
    if (error && l.status == ReadStatus::Unreadable) *error = l.error;
    return SaveDocument(name, path_of(name), nlohmann::ordered_json::object(), l.status == ReadStatus::Unreadable);
}

}  // namespace platform
