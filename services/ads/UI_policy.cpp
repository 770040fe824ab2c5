#include "services/ads/UI_policy.h"

#include "chapter/flow/SaveLoadG.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "services/ads/AdController.h"

namespace {
// The consent answers show an interstitial of the current placement, if one
// is loaded; without an ad front the call is skipped (and logged).
void show_interstitial(engine::Engine& e) { AdController::Call(e, &AdController::ShowInterstitial); }
}  // namespace

void UI_policy::describe(engine::Describe<UI_policy>& d) {
  d.field("Panel1", &UI_policy::Panel1)
      .field("Panel2", &UI_policy::Panel2)
      .field("Panel3", &UI_policy::Panel3)
      .op("btnYes", &UI_policy::btnYes)
      .op("btnNo", &UI_policy::btnNo)
      .op("btnShowParntners", &UI_policy::btnShowParntners)
      .op("btnPanel2Back", &UI_policy::btnPanel2Back)
      .op("btnPanel3Back", &UI_policy::btnPanel3Back)
      .op("btnPanel3Agree", &UI_policy::btnPanel3Agree)
      .op("btnPolicyWeb", &UI_policy::btnPolicyWeb);
}

void UI_policy::show_only(engine::SceneObject* panel) {
  for (engine::SceneObject* p : {Panel1, Panel2, Panel3})
    if (p) p->set_active(p == panel);
}

void UI_policy::on_first_frame() {
  SaveLoadG::LoadData();
  show_only(Panel1);
}

void UI_policy::btnYes() {
  show_interstitial(engine());
  VariblesGlobal::AdmobNPA = 0;
  SaveLoadG::SaveData();
  engine().load_scene("main");
}

void UI_policy::btnNo() {
  show_interstitial(engine());
  VariblesGlobal::AdmobNPA = 1;
  SaveLoadG::SaveData();
  show_only(Panel3);
}

void UI_policy::btnShowParntners() { show_only(Panel2); }
void UI_policy::btnPanel2Back() { show_only(Panel1); }
void UI_policy::btnPanel3Back() { show_only(Panel1); }
void UI_policy::btnPanel3Agree() { engine().load_scene("main"); }
void UI_policy::btnPolicyWeb() {}
