/*
 * Keeps the drink counter on screen in step with VariblesGlobal::BankaEnergy and turns a press
 * into a boost. The count and the boost time live in the globals, so the icon holds nothing but
 * its label.
 */
#include "chapter/ui/IcoBankaEnergy.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/Labels.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

void IcoBankaEnergy::describe(engine::Describe<IcoBankaEnergy>& d) {
  d.NS_STATE(countLabel).NS_OP(StartEnergy).looks_up("TextBankaEnergy").spawns("Sound/SoundDrink");
}

void IcoBankaEnergy::on_first_frame() {
  countLabel = engine().find("TextBankaEnergy");
  chapter::set_label(countLabel.get(), chapter::decimal(VariblesGlobal::BankaEnergy));
}

void IcoBankaEnergy::StartEnergy() {
  // A press during a running boost must not cost a drink.
  if (VariblesGlobal::BankaEnergyTime > 0) return;
  VariblesGlobal::BankaEnergyTime = k_boost_seconds;
  --VariblesGlobal::BankaEnergy;
  chapter::set_label(countLabel.get(), chapter::decimal(VariblesGlobal::BankaEnergy));
  chapter::spawn_sound(engine(), "Sound/SoundDrink");
  if (VariblesGlobal::BankaEnergy <= 0) engine().destroy(object());
}
