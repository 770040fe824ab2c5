#pragma once
// Hands notifications to the desktop's own notification service through
// notify-send (libnotify-bin), when that is on the path. notify-send can
// take seconds (a busy or missing notification daemon), so the game never
// waits for it: each is started without a shell, the title and text as
// arguments of their own, and its exit is collected later by reap(), which
// never blocks. At most k_max_running are out at once; past that a
// notification stays in the window only.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace app::desktop {

class DesktopNotifier {
 public:
  static constexpr std::size_t k_max_running = 4;

  DesktopNotifier() = default;
  // Collects the ones that have ended; those still running are left to
  // finish on their own.
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  // Starts notify-send for one notification. False when it could not start
  // (none on the path) or too many are still running.
  bool send(const std::string& title, const std::string& text);
  // Collects the exit of every notify-send that has ended, without waiting.
  void reap();
  // Started and not yet collected.
  std::size_t running() const { return children_.size(); }

 private:
  std::vector<pid_t> children_;
};

}  // namespace app::desktop
