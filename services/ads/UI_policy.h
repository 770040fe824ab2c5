#pragma once
// The privacy consent screen of the chapter game (scene "gamestart"): the
// question whether the player accepts personalised advertising (Panel1), the
// list of advertising partners (Panel2), and the confirmation shown after a
// refusal (Panel3). Each answer records the choice in VariblesGlobal.AdmobNPA,
// saves the save document and shows an interstitial; the screen always leads
// on to the start menu "main".
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class SceneObject;
}

class UI_policy : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> Panel1;  // the consent question
  engine::Ref<engine::SceneObject> Panel2;  // the advertising partners
  engine::Ref<engine::SceneObject> Panel3;  // shown after a refusal

  static void describe(engine::Describe<UI_policy>& d);

  // Loads the save document, then shows the question alone.
  void on_first_frame() override;

  // Accepts personalised advertising: interstitial, AdmobNPA 0, save, "main".
  void btnYes();
  // Refuses it: interstitial, AdmobNPA 1, save, then the confirmation.
  void btnNo();
  // The partners list alone.
  void btnShowParntners();
  // Back to the question alone.
  void btnPanel2Back();
  void btnPanel3Back();
  // Goes on to "main" after a refusal.
  void btnPanel3Agree();
  // The policy link: nothing is opened.
  void btnPolicyWeb();

 private:
  void show_only(engine::SceneObject* panel);
};
