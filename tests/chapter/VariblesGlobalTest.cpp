// The shared record: its defaults at the start of every run, its life across
// scene loads, the ad identifiers from the settings, and the game modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChapterRun.h"
#include "chapter/state/GameModes.h"
#include "chapter/state/TextTable.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "platform/config/Config.h"

namespace {

using engine::Value;

// A row of the expected table. Both values must have the field's own type, since a record refuses
// a value of another type: 0 for a whole number, 0.0f for a decimal one, and text for codes such
// as "0471", which keeps its leading zero.
struct Default {
  const char* name;
  Value value;
  Value other;  // a value that differs from the default
};

// Must list each registered VariblesGlobal field once, because the first test compares the counts.
// A new field needs a row here. The table is built on the first call and shared after that.
const std::vector<Default>& defaults() {
  static const std::vector<Default> d = {
      {"MouseLookControll", true, false},
      {"Sensitivity", 0.4f, 0.75f},
      {"SpeedKick", 350.0f, 750.0f},
      {"GameMode", 1, 2},
      {"Level", 0, 2},
      {"MainMenuLoadCols", 0, 1},
      {"SelectLanguage", "", "German"},
      {"SelectObject", "", "Crowbar"},
      {"SelectObjectOld", "", "Axe"},
      {"ActionDropDown", 0, 1},
      {"Ammo", 0, 3},
      {"BankaEnergy", 0, 1},
      {"BankaEnergyTime", 0.0f, 60.0f},
      {"EnergySpeed", 0.0f, 2.0f},
      {"PartPistol", 0, 2},
      {"Wrench", 0, 4},
      {"Wrench2", 0, 4},
      {"Wrench3", 0, 4},
      {"Wrench4", 0, 4},
      {"Death", 0, 5},
      {"PlayerHide", 0, 1},
      {"PaSee", 0, 1},
      {"MaSee", 0, 1},
      {"DogSee", 0, 1},
      {"tCanvasBlood", 0, 1},
      {"tCanvasUpDown", 0, 1},
      {"PositionUP", false, true},
      {"PauseGame", false, true},
      {"infoboxText", "Test", "You need a crowbar."},
      {"CODEnumberGenerate", "", "4711"},
      {"CODEnumber", "", "0471"},
      {"CODEnumberGenerateOpen", "CLOSE", "OPEN"},
      {"Camera01", 0, 1},
      {"carKoleso", 0, 2},
      {"carBenzin", 0, 1},
      {"carKluch", 0, 1},
      {"game2_Gvozdi", 0, 1},
      {"game2_OpenDoor", 0, 1},
      {"game2_PosGrandPA", 0, 1},
      {"game2_meatCoor", engine::Vec3{0, 0, 0}, engine::Vec3{12.5f, 0.25f, -3}},
      {"game2_Final", 0, 1},
      {"BadEndNumber", 0, 1},
      {"BadEndDog1", 0, 1},
      {"Achievement1", 0, 1},
      {"Achievement2", 0, 1},
      {"Achievement3", 0, 1},
      {"Achievement4", 0, 1},
      {"ShowADinter", false, true},
      {"ADcounter", 0, 1},
      {"ShowADrewad", false, true},
      {"ADrewadShowed", 0, 1},
      {"AdmobNPA", 0, 1},
      {"ADapp", "", "app"},
      {"ADbanner", "", "banner"},
      {"ADinter", "", "inter"},
      {"ADrewad", "", "rewad"},
      {"LoadScene", "", "story"},
  };
  return d;
}

// Registers two small scenes but starts no run; each test calls app.new_run() itself, so it
// decides when the fields go back to their defaults.
class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.add_scene("scene: A\nobjects:\n  - name: Holder\n", "a.yaml");
    app.add_scene("scene: B\nobjects: []\n", "b.yaml");
  }
  const engine::RecordInfo& record(const std::string& field) {
    auto* r = app.registry.record("VariblesGlobal." + field);
    // A misspelt or unregistered name fails with that name in the message, where dereferencing the
    // null pointer would end the whole test program.
    if (!r) throw std::runtime_error("no record VariblesGlobal." + field);
    return *r;
  }
  chapter_test::ChapterRun app;
};

TEST_F(RecordTest, EveryFieldIsARecordWithItsDefaultInANewRun) {
  // Counts the names that start with the prefix. The count catches a registered field with no row
  // in the table, and the lookups below catch a row with no registered field.
  std::size_t registered = 0;
  for (auto& r : app.registry.records())
    if (r.name.rfind("VariblesGlobal.", 0) == 0) ++registered;
  EXPECT_EQ(registered, defaults().size());

  app.new_run();
  for (auto& d : defaults()) {
    SCOPED_TRACE(d.name);
    EXPECT_EQ(record(d.name).get(), d.value);
    // Moving each field off its default is what gives the second run something to reset. Without
    // it the last loop would pass even if new_run left the fields untouched.
    ASSERT_TRUE(record(d.name).set(d.other));
    EXPECT_EQ(record(d.name).get(), d.other);
  }
  // A second run of the application starts from the defaults again.
  app.new_run();
  for (auto& d : defaults()) EXPECT_EQ(record(d.name).get(), d.value) << d.name;
}

TEST_F(RecordTest, RecordsAreTheFieldsThatBehavioursUse) {
  app.new_run();
  // The two halves go in opposite directions: a write through the record is read from the static
  // member, then a write to the member is read through the record. Both must reach the same
  // storage.
  ASSERT_TRUE(record("SelectObject").set(Value("Crowbar")));
  EXPECT_EQ(VariblesGlobal::SelectObject, "Crowbar");
  VariblesGlobal::game2_meatCoor = {1, 2, 3};
  EXPECT_EQ(record("game2_meatCoor").get(), Value(engine::Vec3{1, 2, 3}));
  // A wrong type is refused and leaves the field alone.
  EXPECT_FALSE(record("GameMode").set(Value("Hard")));
  // 1 is the default from new_run, so the refused text neither changed the number nor cleared it
  // to 0.
  EXPECT_EQ(VariblesGlobal::GameMode, 1);
}

TEST_F(RecordTest, ValuesSurviveSceneLoads) {
  auto& e = app.new_run();
  e.load_scene_now("A");
  VariblesGlobal::GameMode = 2;
  VariblesGlobal::SpeedKick = 750;
  VariblesGlobal::CODEnumberGenerateOpen = "OPEN";
  VariblesGlobal::SelectObject = "Saw";
  // Unlike load_scene_now, this is followed by a frame before the new scene is expected.
  e.load_scene("B");
  e.step(1 / 60.f);
  // Fatal on purpose: if scene B had not been loaded, the checks below would pass without having
  // tested anything.
  ASSERT_EQ(e.scene_name(), "B");
  EXPECT_EQ(VariblesGlobal::GameMode, 2);
  EXPECT_EQ(VariblesGlobal::SpeedKick, 750);
  EXPECT_EQ(VariblesGlobal::CODEnumberGenerateOpen, "OPEN");
  EXPECT_EQ(VariblesGlobal::SelectObject, "Saw");
}

TEST_F(RecordTest, AdIdentifiersComeFromTheSettings) {
  app.new_run();
  // The callback answers each name it is asked for with no value, so the identifiers can only come
  // from the text given here.
  auto settings = platform::Config::load_text(
      "chapter_ads:\n  app_id: \"app-1\"\n  banner_unit: \"b-1\"\n  interstitial_unit: \"i-1\"\n"
      "  rewarded_unit: \"r-1\"\n",
      "settings.yaml", [](const std::string&) { return std::optional<std::string>(); });
  VariblesGlobal::apply_ad_settings(settings);
  EXPECT_EQ(VariblesGlobal::ADapp, "app-1");
  EXPECT_EQ(VariblesGlobal::ADbanner, "b-1");
  EXPECT_EQ(VariblesGlobal::ADinter, "i-1");
  EXPECT_EQ(VariblesGlobal::ADrewad, "r-1");

  // Settings without them leave the identifiers empty.
  VariblesGlobal::apply_ad_settings(platform::Config::load_text(
      "ads:\n  sdk_key: \"k\"\n", "other.yaml", [](const std::string&) { return std::optional<std::string>(); }));
  // These held app-1 and r-1 a moment ago, so empty strings show that applying settings overwrites
  // old identifiers even where the new settings lack them.
  EXPECT_EQ(VariblesGlobal::ADapp, "");
  EXPECT_EQ(VariblesGlobal::ADrewad, "");
}

TEST(GameModes, NamesAndDescriptionsPointAtTheirKeys) {
  for (const auto& m : chapter::k_game_modes) {
    SCOPED_TRACE(m.name);
    // Compares addresses: game_mode must return the table's own entry, not a copy or the fallback
    // entry.
    EXPECT_EQ(&chapter::game_mode(m.value), &m);
    auto name = chapter::text_key_index(m.name_key);
    auto desc = chapter::text_key_index(m.description_key);
    ASSERT_TRUE(name && desc);
    // Pointers are compared here, not the text. A mode names its text twice, by key and by
    // pointer, and both must lead to the same field; two fields that happen to hold equal words
    // would not pass.
    EXPECT_EQ(VariblesGlobalText::fields()[*name], m.name_text);
    EXPECT_EQ(VariblesGlobalText::fields()[*desc], m.description_text);
  }
}

TEST(GameModes, ModeNamesReadTheFilledTable) {
  // The mode table holds pointers into the shared text fields, so refilling those changes what a
  // mode shows without touching the table. Code that copies the text instead of following the
  // pointer would keep the old language.
  VariblesGlobalText::fill("Japanese");
  EXPECT_EQ(*chapter::game_mode(chapter::k_mode_ghost).name_text, "幽霊");
  EXPECT_EQ(*chapter::game_mode(chapter::k_mode_hard).description_text,
            "あなたが一つのチャンスがある。\nお祖母ちゃんとお祖父ちゃんがあなたより早いです。");
  // The filled text is static and outlasts this test, so the test ends with English in place.
  VariblesGlobalText::fill("English");
  EXPECT_EQ(*chapter::game_mode(chapter::k_mode_hard).name_text, "Heavy");
  EXPECT_EQ(*chapter::game_mode(chapter::k_mode_easy).description_text,
            "Easy mode. Grandma and grandpa are very slow.");
}

TEST(GameModes, OnlyGhostHidesThePlayerAndUnknownValuesPlayAsClassic) {
  EXPECT_FALSE(chapter::enemies_see_player(chapter::k_mode_ghost));
  EXPECT_TRUE(chapter::enemies_see_player(chapter::k_mode_classic));
  EXPECT_TRUE(chapter::enemies_see_player(chapter::k_mode_hard));
  EXPECT_TRUE(chapter::enemies_see_player(chapter::k_mode_easy));
  // An unknown value is handled differently by the two functions: enemies_see_player gives false
  // for -1, while game_mode gives the Classic entry for it.
  EXPECT_FALSE(chapter::enemies_see_player(-1));

  for (int v : {-1, 4, 99}) {
    SCOPED_TRACE(v);
    const auto& m = chapter::game_mode(v);
    EXPECT_EQ(m.value, chapter::k_mode_classic);
    // Classic overrides nothing: its optional speeds are empty and its icon template is null. Code
    // that uses a mode has to test for these before reading them, for unknown values as well.
    EXPECT_FALSE(m.grandpa.speed.has_value());
    EXPECT_FALSE(m.speed_kick.has_value());
    EXPECT_EQ(m.icon_template, nullptr);
  }
  // Only Hard mode ends the game at a grandparent's catch.
  for (const auto& m : chapter::k_game_modes)
    EXPECT_EQ(m.grandparent_catch_ends_game, m.value == chapter::k_mode_hard) << m.name;
}

}  // namespace
