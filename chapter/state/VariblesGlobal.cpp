/*
 * Describes the shared fields of the game to the registry and loads the advertising identifiers
 * from the settings. The fields are class-wide, so both functions are static and work without an
 * instance. The two are tied by order: a new run puts the described fields back to their defaults,
 * and the identifiers are among them, so the settings have to be copied in after that reset and
 * once for each run.
 */
#include "chapter/state/VariblesGlobal.h"

#include "platform/config/Config.h"

// Nothing is picked up from the declarations in the header: a new shared field needs its own
// NS_RECORD line here to be described. The k_setting_ constants are left out because they never
// change. The groups follow those of the header, which makes it easy to compare the two lists.
void VariblesGlobal::describe(engine::Describe<VariblesGlobal>& d) {
  using V = VariblesGlobal;
  // Settings and mode.
  d.NS_RECORD(MouseLookControll)
      .NS_RECORD(Sensitivity)
      .NS_RECORD(SpeedKick)
      .NS_RECORD(GameMode)
      .NS_RECORD(Level)
      .NS_RECORD(MainMenuLoadCols)
      .NS_RECORD(SelectLanguage);
  // The held item.
  d.NS_RECORD(SelectObject)
      .NS_RECORD(SelectObjectOld)
      .NS_RECORD(ActionDropDown);
  // Counters of the player.
  d.NS_RECORD(Ammo)
      .NS_RECORD(BankaEnergy)
      .NS_RECORD(BankaEnergyTime)
      .NS_RECORD(EnergySpeed)
      .NS_RECORD(PartPistol)
      .NS_RECORD(Wrench)
      .NS_RECORD(Wrench2)
      .NS_RECORD(Wrench3)
      .NS_RECORD(Wrench4)
      .NS_RECORD(Death);
  // The player's situation.
  d.NS_RECORD(PlayerHide)
      .NS_RECORD(PaSee)
      .NS_RECORD(MaSee)
      .NS_RECORD(DogSee)
      .NS_RECORD(tCanvasBlood)
      .NS_RECORD(tCanvasUpDown)
      .NS_RECORD(PositionUP)
      .NS_RECORD(PauseGame)
      .NS_RECORD(infoboxText);
  // Puzzles and chapter progress.
  d.NS_RECORD(CODEnumberGenerate)
      .NS_RECORD(CODEnumber)
      .NS_RECORD(CODEnumberGenerateOpen)
      .NS_RECORD(Camera01)
      .NS_RECORD(carKoleso)
      .NS_RECORD(carBenzin)
      .NS_RECORD(carKluch)
      .NS_RECORD(game2_Gvozdi)
      .NS_RECORD(game2_OpenDoor)
      .NS_RECORD(game2_PosGrandPA)
      .NS_RECORD(game2_meatCoor)
      .NS_RECORD(game2_Final)
      .NS_RECORD(BadEndNumber)
      .NS_RECORD(BadEndDog1)
      .NS_RECORD(Achievement1)
      .NS_RECORD(Achievement2)
      .NS_RECORD(Achievement3)
      .NS_RECORD(Achievement4);
  // Advertising.
  d.NS_RECORD(ShowADinter)
      .NS_RECORD(ADcounter)
      .NS_RECORD(ShowADrewad)
      .NS_RECORD(ADrewadShowed)
      .NS_RECORD(AdmobNPA)
      .NS_RECORD(ADapp)
      .NS_RECORD(ADbanner)
      .NS_RECORD(ADinter)
      .NS_RECORD(ADrewad)
      .NS_RECORD(LoadScene);
}

// All four fields are overwritten on each call, so a key that is absent also wipes an earlier
// value. If ADinter holds "x" and the settings lack k_setting_inter, ADinter ends as "".
void VariblesGlobal::apply_ad_settings(const platform::Config& settings) {
  ADapp = settings.get_or(k_setting_app, "");
  ADbanner = settings.get_or(k_setting_banner, "");
  ADinter = settings.get_or(k_setting_inter, "");
  ADrewad = settings.get_or(k_setting_rewad, "");
}
