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
  d.loads("main")
      .NS_FIELD(Panel1)
      .NS_FIELD(Panel2)
      .NS_FIELD(Panel3)
      .NS_OP(btnYes).leads_out()
      .NS_OP(btnNo).leads_out()
      .NS_OP(btnShowParntners)
      .NS_OP(btnPanel2Back)
      .NS_OP(btnPanel3Back)
      .NS_OP(btnPanel3Agree).leads_out()
      .NS_OP(btnPolicyWeb);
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
  AdController::Call(engine(), &AdController::setNonPersonalisedAds, false);
  SaveLoadG::SaveData();
  engine().load_scene("main");
}

void UI_policy::btnNo() {
  show_interstitial(engine());
  VariblesGlobal::AdmobNPA = 1;
  // From now on this run's ad requests ask for non-personalised ads.
  AdController::Call(engine(), &AdController::setNonPersonalisedAds, true);
  SaveLoadG::SaveData();
  show_only(Panel3);
}

void UI_policy::btnShowParntners() { show_only(Panel2); }
void UI_policy::btnPanel2Back() { show_only(Panel1); }
void UI_policy::btnPanel3Back() { show_only(Panel1); }
void UI_policy::btnPanel3Agree() { engine().load_scene("main"); }
void UI_policy::btnPolicyWeb() {}
