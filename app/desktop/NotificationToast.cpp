/*
 * Keeps the latest shown notification on screen until its time runs out. attach() subscribes a
 * listener to the engine's hub, the listener fills a State shared with this object, and draw()
 * reads that State each frame. Without the hub compiled in, attach() just records the flag and
 * draw() finds nothing to show.
 */
#include "app/desktop/NotificationToast.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>

#include "app/desktop/DesktopNotifier.h"
#include "app/desktop/UiPainter.h"
#include "engine/core/Engine.h"

#if defined(HAVE_NIGHTSHIFT_SERVICES) && __has_include("services/platform/PlatformHub.h")
#include "services/platform/PlatformHub.h"
#define NS_HUB 1
#endif

namespace app::desktop {

namespace {
constexpr double k_toast_seconds = 6.0;

double now_seconds() { return double(SDL_GetTicks()) / 1000.0; }
}  // namespace

struct NotificationToast::State {
  std::string title, text;
  double until = 0;
  bool to_desktop = false;
  DesktopNotifier desktop;
};

NotificationToast::NotificationToast() : state_(std::make_shared<State>()) {}
NotificationToast::~NotificationToast() = default;

void NotificationToast::reap() { state_->desktop.reap(); }

void NotificationToast::attach(engine::Engine& engine, bool to_desktop) {
  state_->to_desktop = to_desktop;
#ifdef NS_HUB
  if (auto* hub = engine.system<services::PlatformHub>()) {
    // The listener holds a weak reference, so it does not keep the State alive: once the toast is
    // destroyed, lock() gives null and a late notification is dropped.
    std::weak_ptr<State> weak = state_;
    hub->notifications().subscribe([weak](const platform::Notification& n, bool shown) {
      auto s = weak.lock();
      if (!s || !shown) return;
      // There is no queue: a notification that arrives while another is up replaces it and starts
      // a fresh six seconds.
      s->title = n.title;
      s->text = n.text;
      s->until = now_seconds() + k_toast_seconds;
      if (s->to_desktop) s->desktop.send(n.title, n.text);
    });
  }
#else
  (void)engine;
#endif
}

void NotificationToast::draw(ImDrawList* dl, int width, int height, UiPainter& painter) {
  const State& s = *state_;
  if (s.title.empty() && s.text.empty()) return;
  if (now_seconds() >= s.until) return;
  // The height term caps the width on wide windows: at 2000 by 1000, min(640, 600) gives 600, and
  // x0 is 2000 - 600 - 40 = 1360.
  const float w = std::min(float(width) * 0.32f, float(height) * 0.6f);
  const float h = float(height) * 0.1f;
  const float x0 = float(width) - w - float(width) * 0.02f, y0 = float(height) * 0.03f;
  dl->AddRectFilled({x0, y0}, {x0 + w, y0 + h}, IM_COL32(20, 20, 26, 230), h * 0.12f);
  dl->AddRect({x0, y0}, {x0 + w, y0 + h}, IM_COL32(200, 200, 210, 200), h * 0.12f, 0, 2.0f);
  const float pad = h * 0.12f;
  painter.text_in_rect(dl, s.title.data(), s.title.data() + s.title.size(), h * 0.32f, {1, 1, 1, 1}, x0 + pad,
                       y0 + pad * 0.5f, w - 2 * pad, h * 0.45f, "left");
  painter.text_in_rect(dl, s.text.data(), s.text.data() + s.text.size(), h * 0.26f, {0.8f, 0.82f, 0.88f, 1},
                       x0 + pad, y0 + h * 0.48f, w - 2 * pad, h * 0.45f, "left");
}

}  // namespace app::desktop
