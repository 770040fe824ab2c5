// The save document: round trip, first launch, loads that meet a bad key,
// damaged documents, and the binding to the run's save-file library.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ChapterRun.h"
#include "chapter/flow/SaveLibraryBinding.h"
#include "chapter/flow/SaveLoadG.h"
#include "chapter/state/VariblesGlobal.h"
#include "platform/savefile/SaveFileLibrary.h"

namespace fs = std::filesystem;
using V = VariblesGlobal;

namespace {

// Loading this scene and stepping one frame drives the behaviour's own path, which loads an
// existing document or creates a missing one. Tests that call SaveLoadG's functions directly don't
// need it.
constexpr const char* k_menu = R"(scene: main
objects:
  - name: Save
    components:
      - behaviour: SaveLoadG
)";

// Reads in binary so that comparisons are byte for byte. A file that can't be opened gives an
// empty string, so comparing it with a non-empty original fails the test instead of throwing.
std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Each launch() makes a new run and a new library over the same folder, so what a later launch
// loads has to come from disk. Call launch() before using the library or SaveLoadG, because it
// creates the library and binds it.
class SaveLoadGTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name plus a clock count gives each test its own folder, so a document left by an
    // interrupted run is not picked up as this test's save.
    folder = fs::temp_directory_path() /
             ("nightshift_save_" + std::string(t->name()) + "_" +
              std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(folder);
    app.add_scene(k_menu, "main.yaml");
  }
  void TearDown() override {
    // The run ends here, while its library still exists. Members are destroyed in reverse order,
    // so without this line the library would go before the run that is bound to it.
    app.run.reset();
    fs::remove_all(folder);
  }

  // A new launch of the application over the same data folder.
  engine::Engine& launch() {
    auto& e = app.new_run();
    // Emptied per launch, so a search of the log sees the lines of the current launch and not
    // those of an earlier one.
    logged.clear();
    library = std::make_unique<platform::SaveFileLibrary>(folder / "saves",
                                                          [this](std::string_view l) { logged += std::string(l) + "\n"; });
    // Binding comes last because it takes the library object made just above. The library from the
    // previous launch is destroyed by that assignment.
    chapter::bind_save_library(e, *library);
    return e;
  }
  fs::path document() const { return folder / "saves" / "save.txt"; }
  // Creates the saves folder first, since a test may write a document before the library has
  // written one. The stream is a temporary that closes at the end of its statement, so the text is
  // on disk when this returns.
  void write_document(const std::string& json) {
    fs::create_directories(folder / "saves");
    std::ofstream(document(), std::ios::binary) << json;
  }

  chapter_test::ChapterRun app;
  fs::path folder;
  std::unique_ptr<platform::SaveFileLibrary> library;
  std::string logged;  // the library's log lines
};

TEST_F(SaveLoadGTest, SavedValuesComeBackInTheNextLaunch) {
  launch();
  // These values differ from the defaults (0.4 and 0), while Achievement2 and Achievement4 stay 0,
  // so a value stored under the wrong key would show after the load.
  V::Sensitivity = 0.65f;
  V::Level = 2;
  V::Achievement1 = 1;
  V::Achievement3 = 1;
  SaveLoadG::SaveData();
  // The first quote in the document opens its first key, so Sensitivity must begin one character
  // after it. In {"Sensitivity" the quote is at 1 and the name at 2.
  EXPECT_EQ(read_all(document()).find("Sensitivity"), read_all(document()).find('"') + 1)
      << "the keys are written in their order, Sensitivity first: " << read_all(document());

  auto& e = launch();  // a new run starts from the defaults
  // Proves that the new run dropped the values set above. Without this check the later ones could
  // pass on leftover statics with nothing loaded.
  ASSERT_FLOAT_EQ(V::Sensitivity, 0.4f);
  ASSERT_EQ(V::Level, 0);
  e.load_scene_now("main");
  e.step(1 / 60.f);
  EXPECT_FLOAT_EQ(V::Sensitivity, 0.65f);
  EXPECT_EQ(V::Level, 2);
  EXPECT_EQ(V::Achievement1, 1);
  EXPECT_EQ(V::Achievement2, 0);
  EXPECT_EQ(V::Achievement3, 1);
  EXPECT_EQ(V::Achievement4, 0);

  auto doc = library->open_read("save.txt");
  ASSERT_TRUE(doc);
  const char* keys[] = {"Sensitivity", "Level", "Achievement1", "Achievement2", "Achievement3", "Achievement4"};
  std::size_t i = 0;
  for (auto it = doc->content().begin(); it != doc->content().end(); ++it, ++i) {
    // Stops the test before keys[6] would be read if the document holds a seventh key. The count
    // after the loop catches a document with too few.
    ASSERT_LT(i, 6u);
    EXPECT_EQ(it.key(), keys[i]);
  }
  EXPECT_EQ(i, 6u);
  // The text must be the short form. 0.65f widened to a double is about 0.64999998, which must not
  // reach the document.
  EXPECT_EQ(*doc->read_text("Sensitivity"), "0.65");
}

TEST_F(SaveLoadGTest, FirstLaunchLoadFindsNothingThenTheBehaviourCreatesTheDocument) {
  auto& e = launch();
  // Differs from the default 0.4, so a load that reset values when it finds no document would be
  // noticed.
  V::Sensitivity = 0.5f;  // what the consent screen's load must leave alone
  SaveLoadG::LoadData();
  EXPECT_FLOAT_EQ(V::Sensitivity, 0.5f);
  EXPECT_FALSE(fs::exists(document())) << "a load never creates the document";

  // Back to the default, because the document created below takes the game's current value and is
  // expected to hold 0.4.
  V::Sensitivity = 0.4f;
  e.load_scene_now("main");
  e.step(1 / 60.f);
  auto doc = library->open_read("save.txt");
  ASSERT_TRUE(doc) << "the first SaveLoadG creates save.txt";
  EXPECT_EQ(*doc->read_text("Sensitivity"), "0.4");
  EXPECT_EQ(*doc->read_text("Level"), "0");
  for (const char* a : {"Achievement1", "Achievement2", "Achievement3", "Achievement4"}) EXPECT_EQ(*doc->read_text(a), "0");
}

// A key that is missing or does not parse keeps its current value and is
// named in the log; every other value is loaded all the same, and the
// document is left exactly as it was.
TEST_F(SaveLoadGTest, ALoadTakesEveryValidValueAndNamesTheKeyThatIsWrong) {
  struct Case {
    const char* name;
    // Each document has one fault, except the last, which has two. Together they show that 1.5 is
    // not cut to 1, that 99999999999, beyond the 32-bit limit of 2147483647, is not wrapped, that
    // true is not read as 1, and that nan is refused.
    const char* json;
    float sensitivity;  // expected after the load (current value 0.3)
    int level;          // current value 9
    int achievement1;   // current value 0
    int achievement4;   // current value 0
    // Searched for as part of the log, so it may stop before the end of the message. The case with
    // two faults expects both keys in one line, joined by a semicolon.
    const char* logged;
  };
  const Case cases[] = {
      {"level not a number", R"({"Sensitivity":0.7,"Level":"two","Achievement1":1,"Achievement2":1,"Achievement3":1,"Achievement4":1})", 0.7f, 9, 1, 1,
       "\"Level\" holds \"two\", not a whole number, so it stays 9"},
      {"level with a fraction", R"({"Sensitivity":0.7,"Level":1.5,"Achievement1":1,"Achievement2":1,"Achievement3":1,"Achievement4":1})", 0.7f, 9, 1, 1,
       "\"Level\" holds \"1.5\""},
      {"level beyond 32 bits", R"({"Sensitivity":0.7,"Level":99999999999,"Achievement1":1,"Achievement2":1,"Achievement3":1,"Achievement4":1})", 0.7f, 9, 1, 1,
       "\"Level\" holds \"99999999999\""},
      {"sensitivity not a number", R"({"Sensitivity":"fast","Level":2,"Achievement1":1,"Achievement2":1,"Achievement3":1,"Achievement4":1})", 0.3f, 2, 1, 1,
       "\"Sensitivity\" holds \"fast\", not a decimal number, so it stays 0.3"},
      {"sensitivity missing", R"({"Level":2,"Achievement1":1,"Achievement2":1,"Achievement3":1,"Achievement4":1})", 0.3f, 2, 1, 1,
       "\"Sensitivity\" is missing, so it stays 0.3"},
      {"sensitivity not finite", R"({"Sensitivity":"nan","Level":2,"Achievement1":1,"Achievement2":1,"Achievement3":1,"Achievement4":1})", 0.3f, 2, 1, 1,
       "\"Sensitivity\" holds \"nan\""},
      {"last achievement missing", R"({"Sensitivity":0.7,"Level":2,"Achievement1":1,"Achievement2":1,"Achievement3":1})", 0.7f, 2, 1, 0,
       "\"Achievement4\" is missing, so it stays 0"},
      {"level as a boolean", R"({"Sensitivity":0.7,"Level":true,"Achievement1":1,"Achievement2":1,"Achievement3":1,"Achievement4":1})", 0.7f, 9, 1, 1,
       "\"Level\" holds no number, so it stays 9"},
      {"two wrong", R"({"Sensitivity":"fast","Level":"far","Achievement1":1,"Achievement2":1,"Achievement3":1,"Achievement4":1})", 0.3f, 9, 1, 1,
       "\"Sensitivity\" holds \"fast\", not a decimal number, so it stays 0.3; \"Level\" holds \"far\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A launch per case puts the achievements back to 0 and empties the log. The folder is shared,
    // so write_document replaces the previous case's document.
    auto& e = launch();
    write_document(c.json);
    const auto before = read_all(document());
    const auto written_at = fs::last_write_time(document());
    // 0.3 and 9 are neither the defaults nor values in the documents, so "stays" can be told apart
    // from both a reset and a load.
    V::Sensitivity = 0.3f;
    V::Level = 9;
    e.load_scene_now("main");  // the document exists: the behaviour loads it
    e.step(1 / 60.f);
    EXPECT_FLOAT_EQ(V::Sensitivity, c.sensitivity);
    EXPECT_EQ(V::Level, c.level);
    EXPECT_EQ(V::Achievement1, c.achievement1);
    EXPECT_EQ(V::Achievement4, c.achievement4);
    EXPECT_NE(logged.find(std::string("Save file \"save.txt\": ") + c.logged), std::string::npos) << logged;
    EXPECT_EQ(read_all(document()), before);
    // The write time can reveal a rewrite that put back identical bytes, which the comparison
    // above would miss.
    EXPECT_EQ(fs::last_write_time(document()), written_at);
  }
}

// One bad value costs none of the others: the level read beside a
// sensitivity that does not parse is in the game and in the next save, and
// the original is kept aside before the first write that changes it.
TEST_F(SaveLoadGTest, ASaveAfterALoadWithABadValueKeepsEveryValueThatWasRead) {
  launch();
  // The misspelt key does two jobs: Achievement1 counts as missing, and Achievemnt1 is an unknown
  // key that the save has to carry over.
  const char* original =
      R"({"Sensitivity":"fast","Level":5,"Achievemnt1":1,"Achievement2":1,"Achievement3":1,"Achievement4":1})";
  write_document(original);
  SaveLoadG::LoadData();
  EXPECT_FLOAT_EQ(V::Sensitivity, 0.4f) << "the default stays";
  EXPECT_EQ(V::Level, 5);
  EXPECT_EQ(V::Achievement2, 1);
  EXPECT_EQ(V::Achievement1, 0) << "absent (the key is misspelt)";
  EXPECT_NE(logged.find("\"Sensitivity\" holds \"fast\""), std::string::npos) << logged;
  EXPECT_NE(logged.find("\"Achievement1\" is missing"), std::string::npos) << logged;

  V::Achievement4 = 1;
  SaveLoadG::SaveData();  // the consent screen saves at once
  auto doc = library->open_read("save.txt");
  ASSERT_TRUE(doc);
  EXPECT_EQ(*doc->read_text("Level"), "5");
  EXPECT_EQ(*doc->read_text("Sensitivity"), "0.4");
  EXPECT_EQ(*doc->read_text("Achievement1"), "0") << "absent before: the game's value is written";
  EXPECT_EQ(*doc->read_text("Achievement2"), "1");
  EXPECT_EQ(*doc->read_text("Achievemnt1"), "1") << "a key the game does not know is not lost";
  EXPECT_EQ(read_all(folder / "saves" / "save.txt.broken"), original);

  // A later change is saved; the copy of the original is not replaced.
  V::Achievement3 = 0;
  SaveLoadG::SaveData();
  // Opens the document again, since doc was opened before this second save.
  EXPECT_EQ(*library->open_read("save.txt")->read_text("Achievement3"), "0");
  EXPECT_EQ(read_all(folder / "saves" / "save.txt.broken"), original);

  // The next launch reads the whole document, and nothing is wrong with it.
  launch();
  SaveLoadG::LoadData();
  EXPECT_EQ(V::Level, 5);
  EXPECT_EQ(V::Achievement2, 1);
  // The searched text ends with the quote that opens a key's name in a complaint, so not finding
  // it means this load named no key.
  EXPECT_EQ(logged.find("Save file \"save.txt\": \""), std::string::npos) << logged;
}

TEST_F(SaveLoadGTest, TextValuesThatAreNumbersLoadAndTheLoadRewritesTheDocument) {
  auto& e = launch();
  // The keys are out of order, numbers are given as text, and Level has a leading space. No value
  // is wrong, so this load may rewrite the document, unlike one that meets a bad key.
  write_document(R"({"Achievement4":"1","Level":" 2","Sensitivity":"0.55","Achievement1":"1","Achievement2":0,"Achievement3":0,"Extra":"kept"})");
  e.load_scene_now("main");
  e.step(1 / 60.f);
  EXPECT_FLOAT_EQ(V::Sensitivity, 0.55f);
  EXPECT_EQ(V::Level, 2);
  EXPECT_EQ(V::Achievement1, 1);
  EXPECT_EQ(V::Achievement4, 1);
  auto doc = library->open_read("save.txt");
  ASSERT_TRUE(doc);
  // Level is the telling check: left as it was, it would still read as " 2" with the space.
  // Sensitivity reads 0.55 either way.
  EXPECT_EQ(*doc->read_text("Level"), "2") << "rewritten as numbers";
  EXPECT_EQ(*doc->read_text("Sensitivity"), "0.55");
  EXPECT_EQ(*doc->read_text("Extra"), "kept") << "a key the game does not know is not lost";
}

TEST_F(SaveLoadGTest, ADamagedDocumentLoadsNothingAndIsKeptAsideWhenFirstReplaced) {
  auto& e = launch();
  // Cut off after the Level key. The Sensitivity of 0.9 before the cut looks complete but must not
  // be used, and the 0.45 set below differs from it and from the default.
  write_document("{\"Sensitivity\": 0.9, \"Level\": ");
  const auto damaged = read_all(document());
  V::Sensitivity = 0.45f;
  e.load_scene_now("main");
  e.step(1 / 60.f);
  EXPECT_FLOAT_EQ(V::Sensitivity, 0.45f);
  EXPECT_EQ(read_all(document()), damaged) << "a load does not replace a damaged document";

  SaveLoadG::SaveData();
  auto doc = library->open_read("save.txt");
  ASSERT_TRUE(doc);
  EXPECT_EQ(*doc->read_text("Sensitivity"), "0.45");
  EXPECT_EQ(read_all(folder / "saves" / "save.txt.broken"), damaged);
}

TEST_F(SaveLoadGTest, TheClassWideOperationsAreRegisteredAndLetGoOfTheLibraryWithTheRun) {
  auto& e = launch();
  // Both operations are looked up while the run is alive, and save is called again after it has
  // ended.
  const auto* save = e.registry().static_op("SaveLoadG.SaveData");
  const auto* load = e.registry().static_op("SaveLoadG.LoadData");
  ASSERT_TRUE(save && load);
  V::Level = 1;
  save->call();
  // Cleared between save and load, so the 1 expected below can only come from the document.
  V::Level = 0;
  load->call();
  EXPECT_EQ(V::Level, 1);

  app.run.reset();  // the run is over: its library is no longer used
  EXPECT_EQ(SaveLoadG::library(), nullptr);
  // With the file gone, its return would prove that the save still reached the old library. The
  // call itself must do nothing harmful with no library bound.
  fs::remove(document());
  V::Level = 2;
  save->call();
  EXPECT_FALSE(fs::exists(document()));
}

}  // namespace
