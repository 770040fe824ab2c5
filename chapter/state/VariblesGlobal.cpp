#include "chapter/state/VariblesGlobal.h"

#include "platform/config/Config.h"

void VariblesGlobal::describe(engine::Describe<VariblesGlobal>& d) {
  using V = VariblesGlobal;
  // Settings and mode.
  d.record("MouseLookControll", &V::MouseLookControll, true)
      .record("Sensitivity", &V::Sensitivity, 0.4f)
      .record("SpeedKick", &V::SpeedKick, 350.0f)
      .record("GameMode", &V::GameMode, 1)
      .record("Level", &V::Level, 0)
      .record("MainMenuLoadCols", &V::MainMenuLoadCols, 0)
      .record("SelectLanguage", &V::SelectLanguage, "");
  // The held item.
  d.record("SelectObject", &V::SelectObject, "")
      .record("SelectObjectOld", &V::SelectObjectOld, "")
      .record("ActionDropDown", &V::ActionDropDown, 0);
  // Counters of the player.
  d.record("Ammo", &V::Ammo, 0)
      .record("BankaEnergy", &V::BankaEnergy, 0)
      .record("BankaEnergyTime", &V::BankaEnergyTime, 0.0f)
      .record("EnergySpeed", &V::EnergySpeed, 0.0f)
      .record("PartPistol", &V::PartPistol, 0)
      .record("Wrench", &V::Wrench, 0)
      .record("Wrench2", &V::Wrench2, 0)
      .record("Wrench3", &V::Wrench3, 0)
      .record("Wrench4", &V::Wrench4, 0)
      .record("Death", &V::Death, 0);
  // The player's situation.
  d.record("PlayerHide", &V::PlayerHide, 0)
      .record("PaSee", &V::PaSee, 0)
      .record("MaSee", &V::MaSee, 0)
      .record("DogSee", &V::DogSee, 0)
      .record("tCanvasBlood", &V::tCanvasBlood, 0)
      .record("tCanvasUpDown", &V::tCanvasUpDown, 0)
      .record("PositionUP", &V::PositionUP, false)
      .record("PauseGame", &V::PauseGame, false)
      .record("infoboxText", &V::infoboxText, "Test");
  // Puzzles and chapter progress.
  d.record("CODEnumberGenerate", &V::CODEnumberGenerate, "")
      .record("CODEnumber", &V::CODEnumber, "")
      .record("CODEnumberGenerateOpen", &V::CODEnumberGenerateOpen, "CLOSE")
      .record("Camera01", &V::Camera01, 0)
      .record("carKoleso", &V::carKoleso, 0)
      .record("carBenzin", &V::carBenzin, 0)
      .record("carKluch", &V::carKluch, 0)
      .record("game2_Gvozdi", &V::game2_Gvozdi, 0)
      .record("game2_OpenDoor", &V::game2_OpenDoor, 0)
      .record("game2_PosGrandPA", &V::game2_PosGrandPA, 0)
      .record("game2_meatCoor", &V::game2_meatCoor, engine::Vec3{})
      .record("game2_Final", &V::game2_Final, 0)
      .record("BadEndNumber", &V::BadEndNumber, 0)
      .record("BadEndDog1", &V::BadEndDog1, 0)
      .record("Achievement1", &V::Achievement1, 0)
      .record("Achievement2", &V::Achievement2, 0)
      .record("Achievement3", &V::Achievement3, 0)
      .record("Achievement4", &V::Achievement4, 0);
  // Advertising.
  d.record("ShowADinter", &V::ShowADinter, false)
      .record("ADcounter", &V::ADcounter, 0)
      .record("ShowADrewad", &V::ShowADrewad, false)
      .record("ADrewadShowed", &V::ADrewadShowed, 0)
      .record("AdmobNPA", &V::AdmobNPA, 0)
      .record("ADapp", &V::ADapp, "")
      .record("ADbanner", &V::ADbanner, "")
      .record("ADinter", &V::ADinter, "")
      .record("ADrewad", &V::ADrewad, "")
      .record("LoadScene", &V::LoadScene, "");
}

void VariblesGlobal::apply_ad_settings(const platform::Config& settings) {
  ADapp = settings.get_or(k_setting_app, "");
  ADbanner = settings.get_or(k_setting_banner, "");
  ADinter = settings.get_or(k_setting_inter, "");
  ADrewad = settings.get_or(k_setting_rewad, "");
}
