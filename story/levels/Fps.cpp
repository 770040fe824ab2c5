#include "story/levels/Fps.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/ui/Overlay.h"

void Fps::on_frame() { averageFrameTime += (time().unscaled_delta - averageFrameTime) * 0.1f; }

void Fps::on_draw_overlay() {
  // Until a frame with real time has been measured there is no rate to show.
  if (!(averageFrameTime > 0)) return;
  engine::Overlay* overlay = engine::Overlay::of(engine());
  if (!overlay) return;
  const int screen_w = device().screen_width;
  const int h = device().screen_height * 3 / 100;
  const double rate = std::round(1.0 / averageFrameTime);
  std::snprintf(text_, sizeof text_, " %.0f fps", rate);
  overlay->label(0, 0, static_cast<float>(screen_w), static_cast<float>(h), text_, h, engine::Color::white());
}
