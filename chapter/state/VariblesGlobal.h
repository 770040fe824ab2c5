#pragma once
// The chapter game's shared record. Every chapter behaviour reads and writes
// these class-wide fields directly: game mode and language, the held item,
// the player's counters, the flags by which enemies, hiding places and HUD
// agree on the player's situation, puzzle state, achievements and requests
// to the ad layer. They live for the whole run and keep their values across
// scene loads; the registry puts them back to their defaults when a new run
// (a new engine::Engine) starts. The level start (GameLoad) clears the
// per-game ones itself.
//
// The class is a behaviour so that scenes and scripts can name it, but it has
// no hooks and nothing depends on an instance of it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace platform {
class Config;
}

class VariblesGlobal : public engine::Behaviour {
 public:
  // ---- settings and mode ----
  inline static bool MouseLookControll = true;  // false stops MouseLook turning the view
  inline static float Sensitivity = 0.4f;       // look sensitivity; saved
  inline static float SpeedKick = 350;          // force that knocks the catch camera over
  inline static int GameMode = 1;               // 0 Ghost, 1 Classic, 2 Hard, 3 Easy (GameModes.h)
  inline static int Level = 0;                  // furthest chapter finished; saved
  inline static int MainMenuLoadCols = 0;       // 1 once the start menu has been shown in this run
  inline static std::string SelectLanguage;     // "" = the device's language; not saved

  // ---- the held item ----
  inline static std::string SelectObject;       // selection name of the held item, "" = empty hands
  inline static std::string SelectObjectOld;    // the selection the player behaviour last handled
  inline static int ActionDropDown = 0;         // 0 none, 1 put down now, 2 put the previous item down

  // ---- counters of the player ----
  inline static int Ammo = 0;                   // stun-gun charges
  inline static int BankaEnergy = 0;            // energy drinks carried
  inline static float BankaEnergyTime = 0;      // seconds of energy boost left
  inline static float EnergySpeed = 0;          // speed bonus of the boost (2 or 0)
  inline static int PartPistol = 0;             // stun-gun parts found (0..2)
  inline static int Wrench = 0;                 // screws out of the first screwed obstacle
  inline static int Wrench2 = 0;
  inline static int Wrench3 = 0;
  inline static int Wrench4 = 0;
  inline static int Death = 0;                  // catches in this game

  // ---- the player's situation ----
  inline static int PlayerHide = 0;             // 1: no enemy may see or catch the player
  inline static int PaSee = 0;                  // 1 while the grandfather sees the player (+1 s)
  inline static int MaSee = 0;                  // the same for the grandmother
  inline static int DogSee = 0;                 // the same for the dog (+4 s)
  inline static int tCanvasBlood = 0;           // 1 shows the blood overlay
  inline static int tCanvasUpDown = 0;          // non-zero hides the crouch icon
  inline static bool PositionUP = false;        // posture chosen with the crouch icon
  inline static bool PauseGame = false;         // the enemies stand still
  inline static std::string infoboxText = "Test";  // text of the next info box

  // ---- puzzles and chapter progress ----
  inline static std::string CODEnumberGenerate;             // the door code of this game
  inline static std::string CODEnumber;                     // digits typed, the last 4 kept
  inline static std::string CODEnumberGenerateOpen = "CLOSE";  // "OPEN" once the code was typed
  inline static int Camera01 = 0;               // 1 once the red cable of "game" is cut
  inline static int carKoleso = 0;              // wheels fitted to the car
  inline static int carBenzin = 0;              // petrol cans poured into the car
  inline static int carKluch = 0;               // car-key flag (only ever cleared)
  inline static int game2_Gvozdi = 0;           // 1 once the nails are picked up
  inline static int game2_OpenDoor = 0;         // 1 once the red cable of "game2" is cut
  inline static int game2_PosGrandPA = 0;       // 1 once the grandfather reached game2PaTrigger
  inline static engine::Vec3 game2_meatCoor{};  // where the meat lies at the start of "game2"
  inline static int game2_Final = 0;            // chapter-2 ending: 0 boat, 1 bridge
  inline static int BadEndNumber = 0;           // Hard-mode catcher: 1 grandfather, 0 grandmother
  inline static int BadEndDog1 = 0;             // 1 once the bad ending calls the dogs
  inline static int Achievement1 = 0;           // escaped by car; saved
  inline static int Achievement2 = 0;           // escaped over the bridge; saved
  inline static int Achievement3 = 0;           // escaped by boat; saved
  inline static int Achievement4 = 0;           // turned on the radio; saved

  // ---- advertising ----
  inline static bool ShowADinter = false;       // request for an interstitial (UI_admob shows it)
  inline static int ADcounter = 0;              // shared catch-advertisement counter
  inline static bool ShowADrewad = false;       // the player asked for a rewarded ad
  inline static int ADrewadShowed = 0;          // 1 once a rewarded ad has paid out
  inline static int AdmobNPA = 0;               // consent: 0 personalised accepted, 1 refused
  // Ad-network identifiers, held as settings (apply_ad_settings); "" until set.
  inline static std::string ADapp;
  inline static std::string ADbanner;
  inline static std::string ADinter;
  inline static std::string ADrewad;
  inline static std::string LoadScene;          // name of the scene being loaded

  static void describe(engine::Describe<VariblesGlobal>& d);

  // The settings that hold the ad-network identifiers.
  static constexpr const char* k_setting_app = "chapter_ads.app_id";
  static constexpr const char* k_setting_banner = "chapter_ads.banner_unit";
  static constexpr const char* k_setting_inter = "chapter_ads.interstitial_unit";
  static constexpr const char* k_setting_rewad = "chapter_ads.rewarded_unit";
  // Copies the ad-network identifiers from the settings into ADapp, ADbanner,
  // ADinter and ADrewad. Call it after the run's Engine is made (a new run
  // clears them). Keys the settings lack leave "".
  static void apply_ad_settings(const platform::Config& settings);
};
