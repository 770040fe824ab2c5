#include "platform/fs/AtomicFile.h"
#include "platform/fs/ReportFiles.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string describe(const std::filesystem::path& path, const char* what, int err) {
    return path.string() + ": " + what + ": " + std::strerror(err);
}

std::string too_large(const std::filesystem::path& path) {
    return path.string() + ": larger than " + std::to_string(max_document_bytes) + " bytes";
}

std::filesystem::path with_suffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path p = path;
    p += suffix;
    return p;
}

// Creates `path` as a new, empty file of our own. Whatever is there already
// (a temporary left by a crash, or a link planted in its place) is removed
// first, never opened, so a write cannot be sent anywhere else.
int create_fresh(const std::filesystem::path& path, std::string& error) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
        if (errno != EEXIST || ::unlink(path.c_str()) != 0) break;
    }
    error = describe(path, "cannot create", errno);
    return -1;
}

// Flushes the fresh file `fd` at `tmp` to disk and renames it to `target`,
// then syncs the folder so the rename is durable (neither flush when
// Unsynced). Removes `tmp` on failure.
bool install(int fd, const std::filesystem::path& tmp, const std::filesystem::path& target, std::string& error,
             Durability durability = Durability::Synced) {
    const bool synced = durability == Durability::Synced;
    bool ok = false;
    if (synced && ::fsync(fd) != 0) error = describe(tmp, "fsync failed", errno);
    else ok = true;
    if (::close(fd) != 0 && ok) {
        error = describe(tmp, "close failed", errno);
        ok = false;
    }
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
        error = describe(target, "cannot replace", errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (!synced) return true;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);  // best effort: some file systems refuse fsync on folders
        ::close(dfd);
    }
    return true;
}

}  // namespace

ReadResult read_file(const std::filesystem::path& path) {
    ReadResult result;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            result.status = ReadStatus::Missing;
            result.error = describe(path, "not found", errno);
        } else {
            result.status = ReadStatus::Unreadable;
            result.error = describe(path, "cannot examine", errno);
        }
        return result;
    }
    result.status = ReadStatus::Unreadable;
    if (!S_ISREG(st.st_mode)) {
        result.error = path.string() + ": not a regular file";
        return result;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > max_document_bytes) {
        result.error = too_large(path);
        return result;
    }
    // Non-blocking, and checked again once open: a pipe swapped in after the
    // look above must not keep the game waiting for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = describe(path, "cannot open", errno);
        return result;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result.error = path.string() + ": not a regular file";
        ::close(fd);
        return result;
    }
    std::string text;
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = describe(path, "read failed", errno);
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > max_document_bytes) {
            result.error = too_large(path);
            ::close(fd);
            return result;
        }
    }
    ::close(fd);
    result.status = ReadStatus::Ok;
    result.text = std::move(text);
    result.error.clear();
    return result;
}

WriteResult write_file_atomic(const std::filesystem::path& path, std::string_view data, Durability durability) {
    WriteResult result;
    std::error_code ec;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        result.error = folder.string() + ": cannot create folder: " + ec.message();
        return result;
    }
    // One writer per file in this program, so a fixed temporary name is enough;
    // a temporary left by a crash is removed and made anew by the next write.
    const std::filesystem::path tmp = with_suffix(path, ".tmp");
    int fd = create_fresh(tmp, result.error);
    if (fd < 0) return result;
    if (!write_all(fd, data.data(), data.size())) {
        result.error = describe(tmp, "write failed", errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return result;
    }
    if (!install(fd, tmp, path, result.error, durability)) return result;
    result.ok = true;
    result.written = true;
    return result;
}

WriteResult write_file_if_changed(const std::filesystem::path& path, std::string_view data) {
    bool damaged = false;
    return replace_document(path, data, damaged);
}

bool keep_broken_copy(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
    if (S_ISDIR(st.st_mode)) return false;
    const std::filesystem::path aside = with_suffix(path, ".broken");
    const std::filesystem::path tmp = with_suffix(path, ".broken.tmp");
    std::string error;
    if (S_ISLNK(st.st_mode)) {
        // A link is kept as the link it is: its target is not ours to copy or change.
        char target[PATH_MAX];
        ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0) return false;
        target[n] = '\0';
        ::unlink(tmp.c_str());
        if (::symlink(target, tmp.c_str()) != 0) return false;
        if (::rename(tmp.c_str(), aside.c_str()) != 0) {
            ::unlink(tmp.c_str());
            return false;
        }
        return true;
    }
    if (!S_ISREG(st.st_mode)) return true;  // a pipe or a socket holds no bytes to lose
    int src = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (src < 0) return false;
    int dst = create_fresh(tmp, error);
    if (dst < 0) {
        ::close(src);
        return false;
    }
    char buf[16384];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(src, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!write_all(dst, buf, static_cast<std::size_t>(n))) {
            ok = false;
            break;
        }
    }
    ::close(src);
    if (!ok) {
        ::close(dst);
        ::unlink(tmp.c_str());
        return false;
    }
    return install(dst, tmp, aside, error);
}

WriteResult replace_document(const std::filesystem::path& path, std::string_view data, bool& damaged_on_disk,
                             Durability durability) {
    // Reading a few kilobytes costs microseconds; an fsync and a rename cost milliseconds.
    ReadResult current = read_file(path);
    if (current.ok() && current.text == data) {
        damaged_on_disk = false;
        return WriteResult{true, false, {}};
    }
    if (damaged_on_disk) {
        if (!keep_broken_copy(path))
            return WriteResult{false, false,
                               path.string() + ": the damaged file cannot be kept aside as " +
                                   with_suffix(path, ".broken").filename().string() +
                                   ", so it is left as it is and nothing is written"};
        damaged_on_disk = false;
    }
    return write_file_atomic(path, data, durability);
}

}  // namespace platform
