#include "app/desktop/DesktopNotifier.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace app::desktop {

DesktopNotifier::~DesktopNotifier() { reap(); }

bool DesktopNotifier::send(const std::string& title, const std::string& text) {
  reap();
  if (children_.size() >= k_max_running) return false;
  std::string app = "--app-name=nightshift";
  char* argv[] = {const_cast<char*>("notify-send"), app.data(), const_cast<char*>("--"),
                  const_cast<char*>(title.c_str()), const_cast<char*>(text.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp searches the path and answers ENOENT when there is none.
  if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv, environ) != 0) return false;
  children_.push_back(pid);
  return true;
}

void DesktopNotifier::reap() {
  for (std::size_t i = 0; i < children_.size();) {
    int status = 0;
    const pid_t r = waitpid(children_[i], &status, WNOHANG);
    if (r == 0 || (r < 0 && errno == EINTR)) {
      ++i;  // still running (or ask again next time)
      continue;
    }
    // Ended (or already collected elsewhere): nothing more to wait for.
    children_[i] = children_.back();
    children_.pop_back();
  }
}

}  // namespace app::desktop
