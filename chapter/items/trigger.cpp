/*
 * Runs the finish screen in two stages. The first frame collects the references and hides the
 * panels; a touch then sets reached through either of two callbacks, and on_frame does nothing
 * until that happens. From there on_frame drives the sound fade and the countdown independently.
 */
#include "chapter/items/trigger.h"

#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/Labels.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/Renderer.h"

void trigger::describe(engine::Describe<trigger>& d) {
  d.NS_STATE(finishPanel)
      .NS_STATE(finishPanel2)
      .NS_STATE(finishImageText)
      .NS_STATE(countdown)
      .NS_STATE(countdownDone)
      .NS_STATE(reached)
      .NS_STATE(carSound)
      .looks_up("BMWX54")
      .looks_up("FinishText")
      .looks_up("TextRate")
      .looks_up("TextMain")
      .looks_up("Panel")
      .looks_up("Panel2")
      .looks_up("ImageText");
}

void trigger::on_first_frame() {
  if (engine::SceneObject* car = engine().find("BMWX54")) carSound = car->get<engine::AudioSource>();
  if (auto* r = object().get<engine::Renderer>()) r->set_enabled(false);
  chapter::set_label(engine(), "FinishText", VariblesGlobalText::Text29);
  chapter::set_label(engine(), "TextRate", VariblesGlobalText::Text30);
  chapter::set_label(engine(), "TextMain", VariblesGlobalText::Text31);
  // All three are looked up while the panels are still as the scene left them; hiding comes after.
  finishPanel = engine().find("Panel");
  finishPanel2 = engine().find("Panel2");
  finishImageText = engine().find("ImageText");
  if (finishPanel2) finishPanel2->set_active(false);
  if (finishPanel) finishPanel->set_active(false);
}

// May run again on a later touch: the panel is shown again, but the countdown is not restarted.
void trigger::reach() {
  if (finishPanel) finishPanel->set_active(true);
  reached = 1;
}

void trigger::on_contact(engine::Contact& contact) {
  if (contact.other_object().name() == "Player") reach();
}

void trigger::on_trigger_enter(engine::Collider& other) {
  if (other.object().compare_tag("Player")) reach();
}

void trigger::on_frame() {
  if (reached != 1) return;
  // Stands before the countdownDone test so that a fade can outlast the countdown. At volume 1 and
  // 0.02 s a frame, one frame leaves 0.98.
  if (carSound && carSound->volume() > 0) carSound->set_volume(carSound->volume() - time().delta);
  if (countdownDone) return;
  countdown -= time().delta;
  if (countdown <= 0) {
    // Latches the end of the countdown, so the image is destroyed and the second panel shown just
    // once.
    countdownDone = 1;
    if (finishImageText) engine().destroy(*finishImageText);
    if (finishPanel2) finishPanel2->set_active(true);
  }
}
