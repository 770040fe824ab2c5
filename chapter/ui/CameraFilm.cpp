/*
 * Moves the camera and its target by time rather than by frame, so the speed does not depend on
 * the frame rate.
 */
#include "chapter/ui/CameraFilm.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
constexpr float k_rise = 0.1f;   // units a second
constexpr float k_drift = 0.1f;  // the sphere's drift, units a second in x and in y
}  // namespace

void CameraFilm::describe(engine::Describe<CameraFilm>& d) {
  d.NS_STATE(cameraHeight).NS_FIELD(sphereDelay).NS_STATE(promoSphere).looks_up("PromoSphere");
}

// The starting height is read once. Later frames build on cameraHeight, so a y set from elsewhere
// is overwritten.
void CameraFilm::on_first_frame() {
  cameraHeight = object().position().y;
  promoSphere = engine().find("PromoSphere");
  if (!promoSphere) log().error("CameraFilm on " + object().path() + ": no object \"PromoSphere\" in the scene");
}

void CameraFilm::on_frame() {
  const float dt = time().delta;
  cameraHeight += k_rise * dt;
  engine::Vec3 p = object().position();
  object().set_position({p.x, cameraHeight, p.z});
  sphereDelay -= dt;
  // Without the sphere the camera still rises, but keeps its rotation.
  if (!promoSphere) return;
  // With a delay of 1 and steps of 0.5, the second frame reaches exactly 0 and the drift starts on
  // the third.
  if (sphereDelay < 0) promoSphere->translate({k_drift * dt, k_drift * dt, 0});
  // Aiming comes last, so it uses this frame's positions of both objects.
  object().look_at(promoSphere->position());
}
