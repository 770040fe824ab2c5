/*
 * Opens and makes folders and files relative to an open parent descriptor, then writes and closes
 * them. Both ways of opening a folder end in open_owned_folder, which checks the owner on the
 * descriptor it returns, so the folder checked is the folder used.
 */
#include "platform/fs/ReportFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {
int open_owned_folder(int dir_fd, const char* name) {
  const int fd = ::openat(dir_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
    ::close(fd);
    return -1;
  }
  return fd;
}
}  // namespace

int open_report_folder(int dir_fd, const char* name, bool create) {
  // A link at the name also gives EEXIST; the open below then refuses it through O_NOFOLLOW.
  if (create && ::mkdirat(dir_fd, name, 0700) != 0 && errno != EEXIST) return -1;
  return open_owned_folder(dir_fd, name);
}

int make_fresh_folder(int dir_fd, const char* name) {
  if (::mkdirat(dir_fd, name, 0700) != 0) return -1;
  return open_owned_folder(dir_fd, name);
}

int create_report_file(int dir_fd, const char* name) {
  return ::openat(dir_fd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool write_all(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t w = ::write(fd, p, size);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may be short: if 4 of 10 bytes went out, the next round sends the other 6.
    p += w;
    size -= static_cast<std::size_t>(w);
  }
  return true;
}

bool write_all(int fd, const char* text) { return write_all(fd, text, std::strlen(text)); }

void finish_file(int fd) {
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace platform
