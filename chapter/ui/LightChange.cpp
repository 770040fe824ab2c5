/*
 * Derives the light's colour from the game clock alone.
 */
#include "chapter/ui/LightChange.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

engine::Color LightChange::colour_at(double t) {
  // At t = 0.5 p is 0.5 and the alpha 1.25; at t = 7 p is 1 and the alpha 1.5.
  const double p = 4 - std::fabs(std::fmod(t, 8.0) - 4);
  const float k = static_cast<float>(std::min(1.0, p));
  return {0.5f, 0.5f, 0.5f, 1 + 0.5f * k};
}

void LightChange::on_frame() {
  lightColour = colour_at(time().clock);
  if (!light_) light_ = object().get<engine::Light>();
  if (light_) light_->color = lightColour;
}
