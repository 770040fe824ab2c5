/*
 * Lets the player step the look sensitivity and leave for the menu. A press runs the global value
 * through step_up or step_down, then show_and_save writes it to the label and saves it. The step
 * functions are static and touch no state, so they can be called without a panel.
 */
#include "chapter/ui/PanelSetup.h"

#include <cmath>

#include "chapter/flow/SaveLoadG.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/Labels.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace {

// Two decimals, halves to even (the default rounding mode of nearbyint).
float round2(double v) { return static_cast<float>(std::nearbyint(v * 100.0) / 100.0); }

// Float sums of two-decimal values land a hair off the grid; the limits are
// compared with that much slack, so 1.95 + 0.05 is 2, not above it.
constexpr double k_slack = 1e-6;

}  // namespace

void PanelSetup::describe(engine::Describe<PanelSetup>& d) {
  d.NS_STATE(sensitivityLabel)
      .NS_STATE(sensitivityTitle)
      .NS_STATE(activeScene)
      .NS_OP(SensPlus)
      .NS_OP(SensMinus)
      .NS_OP(CloseSetup)
      .NS_OP(ButtonMainMenu).leads_out()
      .looks_up("TextSensitivity")
      .looks_up("TextTitleSens")
      .looks_up("MainMenuText")
      .loads("main")
      .spawns(chapter::k_load_panel_template);
}

void PanelSetup::on_first_frame() {
  // Kept for ButtonMainMenu, which decides by it whether a load is needed.
  activeScene = engine().scene_name();
  sensitivityLabel = engine().find("TextSensitivity");
  sensitivityTitle = engine().find("TextTitleSens");
  chapter::set_label(sensitivityLabel.get(), chapter::decimal(VariblesGlobal::Sensitivity));
  chapter::set_label(sensitivityTitle.get(), VariblesGlobalText::Text24);
  chapter::set_label(engine(), "MainMenuText", VariblesGlobalText::Text31);
}

float PanelSetup::step_up(float sensitivity) {
  double v = static_cast<double>(sensitivity) + 0.05;
  // 1.95 gives 2 and stays; 2 gives 2.05 and becomes 3; 3 gives 3.05 and becomes 3 again.
  if (v > 2 + k_slack) v = 3;
  return round2(v);
}

float PanelSetup::step_down(float sensitivity) {
  double v = static_cast<double>(sensitivity) - 0.05;
  // 0.05 as a float is slightly above 0.05, so the difference is a tiny positive number; without
  // the slack it would round to a sensitivity of 0. From 3 a step leads to 2.95.
  if (v <= k_slack) v = 0.05;
  return round2(v);
}

void PanelSetup::SensPlus() {
  VariblesGlobal::Sensitivity = step_up(VariblesGlobal::Sensitivity);
  show_and_save();
}

void PanelSetup::SensMinus() {
  VariblesGlobal::Sensitivity = step_down(VariblesGlobal::Sensitivity);
  show_and_save();
}

void PanelSetup::show_and_save() {
  chapter::set_label(sensitivityLabel.get(), chapter::decimal(VariblesGlobal::Sensitivity));
  SaveLoadG::SaveData();
}

void PanelSetup::CloseSetup() {
  if (engine::SceneObject* panel = engine().find_including_inactive("PanelSetup")) engine().destroy(*panel);
}

void PanelSetup::ButtonMainMenu() {
  // Already on the menu, so there is nothing to load.
  if (activeScene == "main") {
    CloseSetup();
    return;
  }
  chapter::spawn_load_panel(engine());
  engine().load_scene("main");
}
