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

// A file inside an open folder: its name there, and its path for messages.
struct At {
    int dir;
    std::string name;
    std::filesystem::path shown;
    At with(const char* suffix) const { return {dir, name + suffix, with_suffix(shown, suffix)}; }
};

// The folder that holds `path`, opened as it stands; -1 with errno set.
int open_parent(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

struct Closer {
    int fd;
    ~Closer() {
        if (fd >= 0) ::close(fd);
    }
};

// Creates `f` as a new, empty file of our own. Whatever is there already
// (a temporary left by a crash, or a link planted in its place) is removed
// first, never opened, so a write cannot be sent anywhere else.
int create_fresh(const At& f, std::string& error) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::openat(f.dir, f.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
        if (errno != EEXIST || ::unlinkat(f.dir, f.name.c_str(), 0) != 0) break;
    }
    error = describe(f.shown, "cannot create", errno);
    return -1;
}

// Flushes the fresh file `fd` at `tmp` to disk and renames it to `target`
// (both in the same folder), then syncs the folder so the rename is
// durable (neither flush when Unsynced). Removes `tmp` on failure.
bool install(int fd, const At& tmp, const At& target, std::string& error, Durability durability) {
    const bool synced = durability == Durability::Synced;
    bool ok = false;
    if (synced && ::fsync(fd) != 0) error = describe(tmp.shown, "fsync failed", errno);
    else ok = true;
    if (::close(fd) != 0 && ok) {
        error = describe(tmp.shown, "close failed", errno);
        ok = false;
    }
    if (ok && ::renameat(tmp.dir, tmp.name.c_str(), target.dir, target.name.c_str()) != 0) {
        error = describe(target.shown, "cannot replace", errno);
        ok = false;
    }
    if (!ok) {
        ::unlinkat(tmp.dir, tmp.name.c_str(), 0);
        return false;
    }
    if (synced) ::fsync(target.dir);  // best effort: some file systems refuse fsync on folders
    return true;
}

ReadResult read_at(const At& f, std::uintmax_t max_bytes) {
    ReadResult result;
    auto fail = [&](ReadStatus status, std::string why) {
        result.status = status;
        result.reason = std::move(why);
        result.error = f.shown.string() + ": " + result.reason;
        result.text.clear();
        return result;
    };
    auto too_large = [&] { return fail(ReadStatus::Unreadable, "larger than " + std::to_string(max_bytes) + " bytes"); };
    struct stat st {};
    if (::fstatat(f.dir, f.name.c_str(), &st, 0) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return fail(ReadStatus::Missing, std::strerror(errno));
        return fail(ReadStatus::Unreadable, std::string("cannot examine: ") + std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) return fail(ReadStatus::Unreadable, "not a regular file");
    if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) return too_large();
    // Non-blocking, and checked again once open: a pipe swapped in after the
    // look above must not keep the game waiting for a writer.
    int fd = ::openat(f.dir, f.name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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

WriteResult write_at(const At& f, std::string_view data, Durability durability) {
    WriteResult result;
    // One writer per file in this program, so a fixed temporary name is enough;
    // a temporary left by a crash is removed and made anew by the next write.
    const At tmp = f.with(".tmp");
    int fd = create_fresh(tmp, result.error);
    if (fd < 0) return result;
    if (!write_all(fd, data.data(), data.size())) {
        result.error = describe(tmp.shown, "write failed", errno);
        ::close(fd);
        ::unlinkat(tmp.dir, tmp.name.c_str(), 0);
        return result;
    }
    if (!install(fd, tmp, f, result.error, durability)) return result;
    result.ok = true;
    result.written = true;
    return result;
}

bool keep_broken_copy_at(const At& f) {
    struct stat st {};
    if (::fstatat(f.dir, f.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT || errno == ENOTDIR;
    if (S_ISDIR(st.st_mode)) return false;
    const At aside = f.with(".broken");
    const At tmp = f.with(".broken.tmp");
    std::string error;
    if (S_ISLNK(st.st_mode)) {
        // A link is kept as the link it is: its target is not ours to copy or change.
        char target[PATH_MAX];
        ssize_t n = ::readlinkat(f.dir, f.name.c_str(), target, sizeof target - 1);
        if (n < 0) return false;
        target[n] = '\0';
        ::unlinkat(tmp.dir, tmp.name.c_str(), 0);
        if (::symlinkat(target, tmp.dir, tmp.name.c_str()) != 0) return false;
        if (::renameat(tmp.dir, tmp.name.c_str(), aside.dir, aside.name.c_str()) != 0) {
            ::unlinkat(tmp.dir, tmp.name.c_str(), 0);
            return false;
        }
        return true;
    }
    if (!S_ISREG(st.st_mode)) return true;  // a pipe or a socket holds no bytes to lose
    int src = ::openat(f.dir, f.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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
        ::unlinkat(tmp.dir, tmp.name.c_str(), 0);
        return false;
    }
    return install(dst, tmp, aside, error, Durability::Synced);
}

WriteResult replace_at(const At& f, std::string_view data, bool& damaged_on_disk, Durability durability) {
    // Reading a few kilobytes costs microseconds; an fsync and a rename cost milliseconds.
    ReadResult current = read_at(f, max_document_bytes);
    if (current.ok() && current.text == data) {
        damaged_on_disk = false;
        return WriteResult{true, false, {}};
    }
    if (damaged_on_disk) {
        if (!keep_broken_copy_at(f))
            return WriteResult{false, false,
                               f.shown.string() + ": the damaged file cannot be kept aside as " + f.name +
                                   ".broken, so it is left as it is and nothing is written"};
        damaged_on_disk = false;
    }
    return write_at(f, data, durability);
}

std::string file_name(const std::filesystem::path& path) { return path.filename().string(); }

}  // namespace

ReadResult read_file(const std::filesystem::path& path, std::uintmax_t max_bytes) {
    Closer dir{open_parent(path)};
    if (dir.fd < 0) {
        const int err = errno;
        ReadResult result;
        result.status = err == ENOENT || err == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
        result.reason = std::string(result.status == ReadStatus::Missing ? "" : "cannot examine: ") + std::strerror(err);
        result.error = path.string() + ": " + result.reason;
        return result;
    }
    return read_at({dir.fd, file_name(path), path}, max_bytes);
}

ReadResult read_file_in(int dir_fd, const std::string& name, const std::filesystem::path& shown) {
    return read_at({dir_fd, name, shown}, max_document_bytes);
}

namespace {

// The folder of `path`, made when missing and opened, for a write; -1 with
// `error` set.
int open_folder_for_write(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = folder.string() + ": cannot create folder: " + ec.message();
        return -1;
    }
    const int fd = open_parent(path);
    if (fd < 0) error = describe(folder, "cannot open folder", errno);
    return fd;
}

}  // namespace

WriteResult write_file_atomic(const std::filesystem::path& path, std::string_view data, Durability durability) {
    WriteResult result;
    Closer dir{open_folder_for_write(path, result.error)};
    if (dir.fd < 0) return result;
    return write_at({dir.fd, file_name(path), path}, data, durability);
}

WriteResult write_file_if_changed(const std::filesystem::path& path, std::string_view data) {
    bool damaged = false;
    return replace_document(path, data, damaged);
}

bool keep_broken_copy(const std::filesystem::path& path) {
    Closer dir{open_parent(path)};
    if (dir.fd < 0) return errno == ENOENT || errno == ENOTDIR;
    return keep_broken_copy_at({dir.fd, file_name(path), path});
}

WriteResult replace_document(const std::filesystem::path& path, std::string_view data, bool& damaged_on_disk,
                             Durability durability) {
    WriteResult result;
    Closer dir{open_folder_for_write(path, result.error)};
    if (dir.fd < 0) return result;
    return replace_at({dir.fd, file_name(path), path}, data, damaged_on_disk, durability);
}

WriteResult replace_document_in(int dir_fd, const std::string& name, const std::filesystem::path& shown,
                                std::string_view data, bool& damaged_on_disk, Durability durability) {
    return replace_at({dir_fd, name, shown}, data, damaged_on_disk, durability);
}

}  // namespace platform
