#pragma once
// The promotional camera: it rises by 0.1 units a second (x and z stay) and
// keeps looking at the sphere "PromoSphere", which, once sphereDelay has run
// out, drifts by 0.1 units a second in x and in y.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

class CameraFilm : public engine::Behaviour {
 public:
  float cameraHeight = 0;
  float sphereDelay = 0;
  engine::Ref<engine::SceneObject> promoSphere;  // "PromoSphere"

  void on_first_frame() override;
  void on_frame() override;
  static void describe(engine::Describe<CameraFilm>& d);
};
