#include "platform/fs/AtomicFile.h"
#include "platform/fs/ReportFiles.h"

#include <cerrno>
#include <algorithm>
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
// then syncs the folder so the rename is durable. Removes `tmp` on failure.
bool install(int fd, const std::filesystem::path& tmp, const std::filesystem::path& target, std::string& error) {
    bool ok = false;
    if (::fsync(fd) != 0) error = describe(tmp, "fsync failed", errno);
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
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);  // best effort: some file systems refuse fsync on folders
        ::close(dfd);
    }
    return true;
}

}  // namespace

ReadResult read_file(const std::filesystem::path& path, std::uintmax_t max_bytes) {
    ReadResult result;
    auto fail = [&](ReadStatus status, std::string why) {
        result.status = status;
        result.reason = std::move(why);
        result.error = path.string() + ": " + result.reason;
        result.text.clear();
        return result;
    };
    auto too_large = [&] { return fail(ReadStatus::Unreadable, "larger than " + std::to_string(max_bytes) + " bytes"); };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return fail(ReadStatus::Missing, std::strerror(errno));
        return fail(ReadStatus::Unreadable, std::string("cannot examine: ") + std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) return fail(ReadStatus::Unreadable, "not a regular file");
    if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) return too_large();
    // Non-blocking, and checked again once open: a pipe swapped in after the
    // look above must not keep the game waiting for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(ReadStatus::Unreadable, std::string("cannot open: ") + std::strerror(errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(ReadStatus::Unreadable, "not a regular file");
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(st.st_size), max_bytes)));
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return fail(ReadStatus::Unreadable, std::string("read failed: ") + std::strerror(err));
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (text.size() + static_cast<std::size_t>(n) > max_bytes) {
            ::close(fd);
            return too_large();
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.status = ReadStatus::Ok;
    result.text = std::move(text);
    return result;
}

WriteResult write_file_atomic(const std::filesystem::path& path, std::string_view data) {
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
    if (!install(fd, tmp, path, result.error)) return result;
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

WriteResult replace_document(const std::filesystem::path& path, std::string_view data, bool& damaged_on_disk) {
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
    return write_file_atomic(path, data);
}

}  // namespace platform
