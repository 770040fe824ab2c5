/*
 * Writes a file under a temporary name beside its target and moves it into place once complete, so
 * a failed write leaves what the target held. write_output_file runs the steps in order: check the
 * path, create the temporary, fill it, install it. The low-level steps report failure through
 * errno, which has to be read or saved before another system call.
 */
#include "platform/fs/OutputFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/ReportFiles.h"

namespace platform {

namespace {

const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a link";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file";
}

// Moves `temp` onto `path` only while nothing is there (no rename can then
// replace what appeared in between). A file system without that rename gets
// a hard link, which fails the same way on a taken name.
bool move_onto_free_name(const char* temp, const char* path) {
    if (::renameat2(AT_FDCWD, temp, AT_FDCWD, path, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(temp, path) != 0) return false;
    ::unlink(temp);
    return true;
}

// Syncs the folder that holds `path`, so the rename survives a power cut.
void sync_folder_of(const char* path) {
    char folder[PATH_MAX];
    const char* slash = std::strrchr(path, '/');
    // "out/a.txt" has its slash at 3, so "out" is copied; "a.txt" has none and gives ".". A folder
    // too long for the buffer is left unsynced.
    std::size_t n = slash ? std::size_t(slash - path) : 0;
    if (n >= sizeof folder) return;
    if (slash && n == 0) n = 1;  // "/name": the root
    if (slash) std::memcpy(folder, path, n);
    else folder[n++] = '.';
    folder[n] = '\0';
    const int dfd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);  // best effort: some file systems refuse fsync on folders
        ::close(dfd);
    }
}

}  // namespace

std::string check_output_path(const std::filesystem::path& path) {
    if (path.empty()) return "no file named";
    struct stat st {};
    // lstat does not follow a link, so a link is refused even when it leads to a regular file.
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) return {};
        return path.string() + ": " + kind_of(st.st_mode) + ", not a regular file; give a new name or a file's";
    }
    // ENOTDIR goes on to the folder check: for "a.txt/b" with a.txt a file, that check names a.txt
    // as the part that is not a folder.
    if (errno != ENOENT && errno != ENOTDIR) return path.string() + ": " + std::strerror(errno);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (::stat(folder.c_str(), &st) != 0)
        return path.string() + ": the folder " + folder.string() + " does not exist";
    if (!S_ISDIR(st.st_mode)) return path.string() + ": " + folder.string() + " is not a folder";
    return {};
}

std::string output_temp_path(const std::filesystem::path& path) {
    return path.string() + "." + std::to_string(::getpid()) + ".tmp";
}

// A temporary already under this name makes the call fail with EEXIST; it is neither reused nor
// removed. The umask narrows mode 0666.
int create_output_temp(const char* temp) {
    return ::open(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// Takes over `fd` and closes it on every path. On failure the temporary is removed and errno holds
// the cause.
bool install_output(int fd, const char* temp, const char* path) {
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        struct stat st {};
        if (::lstat(path, &st) == 0) {
            if (S_ISREG(st.st_mode)) {
                ok = ::rename(temp, path) == 0;
            } else {
                errno = EEXIST;
                ok = false;
            }
        } else {
            // Any lstat error but ENOENT fails here, since it does not show that the name is free.
            ok = errno == ENOENT && move_onto_free_name(temp, path);
        }
    }
    if (!ok) {
        const int err = errno;
        ::unlink(temp);
        errno = err;
        return false;
    }
    sync_folder_of(path);
    return true;
}

WriteResult write_output_file(const std::filesystem::path& path, std::string_view data) {
    WriteResult result;
    if (std::string why = check_output_path(path); !why.empty()) {
        result.error = why;
        return result;
    }
    const std::string temp = output_temp_path(path);
    const int fd = create_output_temp(temp.c_str());
    if (fd < 0) {
        result.error = temp + ": cannot create: " + std::strerror(errno);
        return result;
    }
    if (!write_all(fd, data.data(), data.size())) {
        result.error = temp + ": write failed: " + std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return result;
    }
    if (!install_output(fd, temp.c_str(), path.c_str())) {
        // Saved first because check_output_path makes system calls of its own. Its answer, such as
        // a folder now at the path, is preferred to this code's text.
        const int err = errno;
        // Something else took the name while the file was written.
        std::string why = check_output_path(path);
        result.error = why.empty() ? path.string() + ": cannot move the finished file into place: " + std::strerror(err) : why;
        return result;
    }
    result.ok = true;
    result.written = true;
    return result;
}

}  // namespace platform
