#pragma once
// The button that leaves a hiding place: the hiding place hands it its
// camera (Cam) when it spawns the button. ShowMePls ends the hiding
// (PlayerHide 0), switches that camera off and removes the button.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Camera;
}

class ShowMe : public engine::Behaviour {
 public:
  void ShowMePls();

  static void describe(engine::Describe<ShowMe>& d);

  engine::Ref<engine::Camera> Cam;
};
