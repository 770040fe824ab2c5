#pragma once
// A sub-folder of the data folder ("saves"), opened the way report folders
// are: by name inside its parent, never through a link planted in its place,
// and only when it belongs to the user running the game. It is made 0700
// when missing, and a folder of ours that others may read or enter is made
// 0700 again. Files inside are then reached relative to it (the `_in`
// functions of AtomicFile.h), so a link swapped in later sends nothing
// elsewhere.
#include <filesystem>
#include <string>

namespace platform {

// Makes each missing folder of `path` with mode 0700 (what the data folder
// and its sub-folders are). False with `error` set when one cannot be made.
bool make_folders(const std::filesystem::path& path, std::string* error = nullptr);

class OwnFolder {
public:
    enum class Status { Open, Missing, Refused };

    // Opens the last component of `path` inside its parent (the parent itself
    // is opened as it stands: the data folder the user chose). With `create`,
    // a missing folder is made. `error` says why it is not Open.
    static OwnFolder open(const std::filesystem::path& path, bool create, std::string* error = nullptr);

    OwnFolder(OwnFolder&& other) noexcept;
    OwnFolder& operator=(OwnFolder&& other) noexcept;
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;
    ~OwnFolder();

    Status status() const { return status_; }
    explicit operator bool() const { return status_ == Status::Open; }
    int fd() const { return fd_; }
    const std::filesystem::path& path() const { return path_; }

private:
    OwnFolder(Status status, int fd, std::filesystem::path path) : status_(status), fd_(fd), path_(std::move(path)) {}
    Status status_;
    int fd_;
    std::filesystem::path path_;
};

}  // namespace platform
