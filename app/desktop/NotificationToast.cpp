#include "app/desktop/NotificationToast.h"

#include <SDL.h>
#include <imgui.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "app/desktop/UiPainter.h"
#include "engine/core/Engine.h"

#if defined(HAVE_NIGHTSHIFT_SERVICES) && __has_include("services/platform/PlatformHub.h")
#include "services/platform/PlatformHub.h"
#define NS_HUB 1
#endif

extern char** environ;

namespace app::desktop {

namespace {
constexpr double k_toast_seconds = 6.0;

double now_seconds() { return double(SDL_GetTicks()) / 1000.0; }

bool on_path(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view rest(path);
  while (!rest.empty()) {
    std::size_t colon = rest.find(':');
    std::string_view dir = rest.substr(0, colon);
    std::error_code ec;
    if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / program, ec)) return true;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return false;
}
}  // namespace

struct NotificationToast::State {
  std::string title, text;
  double until = 0;
  bool to_desktop = false;
};

NotificationToast::NotificationToast() : state_(std::make_shared<State>()) {}
NotificationToast::~NotificationToast() = default;

bool send_to_desktop(const std::string& title, const std::string& text) {
  static const bool available = on_path("notify-send");
  if (!available) return false;
  // The texts go as arguments of their own: nothing in them reaches a shell.
  std::string app = "--app-name=nightshift";
  char* argv[] = {const_cast<char*>("notify-send"), app.data(), const_cast<char*>("--"),
                  const_cast<char*>(title.c_str()), const_cast<char*>(text.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void NotificationToast::attach(engine::Engine& engine, bool to_desktop) {
  state_->to_desktop = to_desktop;
#ifdef NS_HUB
  if (auto* hub = engine.system<services::PlatformHub>()) {
    std::weak_ptr<State> weak = state_;
    hub->notifications().subscribe([weak](const platform::Notification& n, bool shown) {
      auto s = weak.lock();
      if (!s || !shown) return;
      s->title = n.title;
      s->text = n.text;
      s->until = now_seconds() + k_toast_seconds;
      if (s->to_desktop) send_to_desktop(n.title, n.text);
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
