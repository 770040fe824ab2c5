#include "platform/fs/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

DataFolder DataFolder::resolve(const std::string& override_path, const EnvLookup& env) {
    if (!override_path.empty()) return DataFolder(override_path);
    auto lookup = env ? env : [](const std::string& name) -> std::optional<std::string> {
        const char* v = std::getenv(name.c_str());
        if (!v) return std::nullopt;
        return std::string(v);
    };
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdg = lookup("XDG_DATA_HOME"); xdg && !xdg->empty() && (*xdg)[0] == '/')
        return DataFolder(std::filesystem::path(*xdg) / "nightshift");
    if (auto home = lookup("HOME"); home && !home->empty())
        return DataFolder(std::filesystem::path(*home) / ".local" / "share" / "nightshift");
    throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set, and no data.folder setting");
}

bool DataFolder::ensure(std::string* error) const {
    std::error_code ec;
    std::filesystem::create_directories(root_, ec);
    if (ec || !std::filesystem::is_directory(root_, ec)) {
        if (error) *error = root_.string() + ": cannot create data folder" + (ec ? ": " + ec.message() : "");
        return false;
    }
    // Another user's folder could hold files planted for us to read or links
    // for our writes to follow: refuse it.
    struct stat st {};
    if (::stat(root_.c_str(), &st) != 0 || st.st_uid != ::geteuid()) {
        if (error) *error = root_.string() + ": the data folder belongs to another user";
        return false;
    }
    return true;
}

}  // namespace platform
