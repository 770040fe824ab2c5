#include "platform/fs/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string describe(const std::filesystem::path& path, const char* what, int err) {
    return path.string() + ": " + what + ": " + std::strerror(err);
}

bool write_all(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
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
        result.error = path.string() + ": larger than " + std::to_string(max_document_bytes) + " bytes";
        return result;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = describe(path, "cannot open", errno);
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
            result.error = path.string() + ": larger than " + std::to_string(max_document_bytes) + " bytes";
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
    // a temporary left by a crash is simply truncated by the next write.
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        result.error = describe(tmp, "cannot create", errno);
        return result;
    }
    if (!write_all(fd, data)) {
        result.error = describe(tmp, "write failed", errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return result;
    }
    if (::fsync(fd) != 0) {
        result.error = describe(tmp, "fsync failed", errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return result;
    }
    if (::close(fd) != 0) {
        result.error = describe(tmp, "close failed", errno);
        ::unlink(tmp.c_str());
        return result;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        result.error = describe(path, "cannot replace", errno);
        ::unlink(tmp.c_str());
        return result;
    }
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);  // best effort: some file systems refuse fsync on folders
        ::close(dfd);
    }
    result.ok = true;
    return result;
}

bool keep_broken_copy(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".broken";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    // A copy, not a move: the damaged file stays in place until the new one replaces it.
    std::filesystem::copy_file(path, aside, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

}  // namespace platform
