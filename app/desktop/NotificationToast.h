#pragma once
// Local notifications on the desktop: a notification that comes due while
// the game runs is shown as a toast at the top right of the window for a few
// seconds and, where the desktop answers (notify-send on the path), handed
// to the desktop's own notification service as well (DesktopNotifier, which
// never waits for it). Only notifications that the service shows
// (permission granted, channel registered) are.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

struct ImDrawList;

namespace app::desktop {

class UiPainter;

class NotificationToast {
 public:
  NotificationToast();
  ~NotificationToast();
  NotificationToast(const NotificationToast&) = delete;
  NotificationToast& operator=(const NotificationToast&) = delete;

  // Listens to the run's notification service; `to_desktop`: also hand each
  // one to the desktop's service (a player is watching the window).
  void attach(engine::Engine& engine, bool to_desktop);
  void draw(ImDrawList* dl, int width, int height, UiPainter& painter);
  // Once a frame: collects the desktop notifications that have ended.
  void reap();

 private:
  struct State;  // shared with the service's listener, which may outlive a window
  std::shared_ptr<State> state_;
};

}  // namespace app::desktop
