#pragma once
// The finish line of an escape: an invisible volume. The first frame writes
// the win title and the captions of the finish screen's buttons and hides
// its two panels. The player touching the line (a contact with an object
// named "Player", or a collider tagged "Player" entering the volume) shows
// "Panel"; from then on the escaping car's sound fades by one unit of volume
// per second and, 5 s later, "ImageText" goes and "Panel2" appears.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class AudioSource;
}

class trigger : public engine::Behaviour {
 public:
  void on_first_frame() override;
  void on_contact(engine::Contact& contact) override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_frame() override;

  static void describe(engine::Describe<trigger>& d);

  engine::Ref<engine::SceneObject> finishPanel;      // "Panel"
  engine::Ref<engine::SceneObject> finishPanel2;     // "Panel2"
  engine::Ref<engine::SceneObject> finishImageText;  // "ImageText"
  float countdown = 5;
  int countdownDone = 0;
  int reached = 0;
  engine::Ref<engine::AudioSource> carSound;  // on "BMWX54"

 private:
  void reach();
};
