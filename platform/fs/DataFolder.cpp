#include "platform/fs/DataFolder.h"
#include "platform/fs/OwnFolder.h"

#include <cstdio>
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

bool DataFolder::ensure(std::string* error, std::string* warning) const {
    // Made ours alone: the settings, saves and reports are no one else's to read.
    std::string why;
    if (!make_folders(root_, &why)) {
        if (error) *error = root_.string() + ": cannot create data folder: " + why;
        return false;
    }
    // Another user's folder could hold files planted for us to read or links
    // for our writes to follow: refuse it.
    struct stat st {};
    if (::stat(root_.c_str(), &st) != 0 || st.st_uid != ::geteuid()) {
        if (error) *error = root_.string() + ": the data folder belongs to another user";
        return false;
    }
    // Ours, but others may add to it (a link in place of a sub-folder, a file
    // where the game's will be): used as the player chose, with a word.
    if (warning && (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", unsigned(st.st_mode & 07777));
        *warning = root_.string() + ": the data folder can be written by other users (mode " + mode +
                   "): they could plant files or links in it; make it yours alone (chmod 700)";
    }
    return true;
}

}  // namespace platform
