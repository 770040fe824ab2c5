/*
 * Fills in the panel's captions and answers its two buttons. The texts are set once, on the first
 * frame, by the names of the labels.
 */
#include "chapter/ui/PanelSafeZone.h"

#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/Labels.h"
#include "chapter/ui/StorePage.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

void PanelSafeZone::describe(engine::Describe<PanelSafeZone>& d) {
  d.NS_OP(RateIt)
      .NS_OP(CloseRate)
      .looks_up("TextRateSafe")
      .looks_up("TextCloseBtn")
      .looks_up("TextRateSafe2")
      .looks_up("TextRateZone68");
}

void PanelSafeZone::on_first_frame() {
  // Text33 to Text35 are not assigned in the order of the labels; the pairing is by name alone.
  chapter::set_label(engine(), "TextRateSafe", VariblesGlobalText::Text34);
  chapter::set_label(engine(), "TextCloseBtn", VariblesGlobalText::Text32);
  chapter::set_label(engine(), "TextRateSafe2", VariblesGlobalText::Text35);
  chapter::set_label(engine(), "TextRateZone68", VariblesGlobalText::Text33);
}

void PanelSafeZone::RateIt() { chapter::open_own_store_page(engine()); }

void PanelSafeZone::CloseRate() {
  // The panel is found by name, so closing does nothing if it is already gone.
  if (engine::SceneObject* panel = engine().find_including_inactive("PanelSafeZone")) engine().destroy(*panel);
}
