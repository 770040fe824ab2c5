/*
 * Opens a folder by name inside its parent and holds the descriptor until the object is destroyed
 * or moved from. open makes the missing parents with make_folders when asked, opens the parent,
 * then leaves the last component to open_report_folder. If that fails, the entry is looked at
 * again to say why. A refused or missing folder carries descriptor -1, which the destructor and
 * the move assignment skip.
 */
#include "platform/fs/OwnFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/fs/ReportFiles.h"

namespace platform {

bool make_folders(const std::filesystem::path& path, std::string* error) {
    std::filesystem::path p;
    for (const auto& part : path) {
        p /= part;
        // For "a/b/c" this tries a, a/b and a/b/c in turn. Another error can still mean an
        // existing folder, such as one on a read-only file system, so stat decides below.
        if (::mkdir(p.c_str(), 0700) == 0 || errno == EEXIST) continue;
        const int err = errno;
        struct stat st {};
        if (::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        if (error) *error = p.string() + ": cannot create folder: " + std::strerror(err);
        return false;
    }
    // EEXIST also covers a plain file at the name, so the finished path is checked once more. An
    // empty path skips the loop and fails here.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (error) *error = path.string() + ": cannot create folder: not a folder";
        return false;
    }
    return true;
}

OwnFolder OwnFolder::open(const std::filesystem::path& path, bool create, std::string* error) {
    auto fail = [&](Status status, const std::string& why) {
        if (error) *error = path.string() + ": " + why;
        return OwnFolder(status, -1, path);
    };
    const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string name = path.filename().string();
    // A path ending in a slash has an empty filename and is refused here too.
    if (name.empty() || name == "." || name == "..") return fail(Status::Refused, "expected a folder's name");
    std::string why;
    if (create && !make_folders(parent, &why)) {
        if (error) *error = why;
        return OwnFolder(Status::Refused, -1, path);
    }
    const int parent_fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent_fd < 0) {
        const int err = errno;
        return fail(err == ENOENT || err == ENOTDIR ? Status::Missing : Status::Refused, std::strerror(err));
    }
    // The same checks as a report folder's: made 0700, no link followed, ours.
    const int fd = open_report_folder(parent_fd, name.c_str(), create);
    if (fd < 0) {
        const int err = errno;
        struct stat st {};
        const bool there = ::fstatat(parent_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        ::close(parent_fd);
        if (!there) return fail(errno == ENOENT ? Status::Missing : Status::Refused, std::strerror(errno));
        if (S_ISLNK(st.st_mode)) return fail(Status::Refused, "a link stands in the folder's place, and is not followed");
        if (!S_ISDIR(st.st_mode)) return fail(Status::Refused, "not a folder");
        // open_report_folder sets no errno of its own for a wrong owner, so this is tested before
        // err is used.
        if (st.st_uid != ::geteuid()) return fail(Status::Refused, "the folder belongs to another user");
        return fail(Status::Refused, std::strerror(err));
    }
    ::close(parent_fd);
    // Ours, but open to others (made by an earlier version, or by hand): ours alone again.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) ::fchmod(fd, 0700);
    return OwnFolder(Status::Open, fd, path);
}

OwnFolder::OwnFolder(OwnFolder&& other) noexcept
    : status_(other.status_), fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

OwnFolder& OwnFolder::operator=(OwnFolder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        status_ = other.status_;
        // Taking the descriptor out leaves -1 behind, so it is closed once.
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

OwnFolder::~OwnFolder() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
