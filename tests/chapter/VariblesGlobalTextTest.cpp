// The text table: the fill on the first frame, the language rule, the keys
// each language keeps in English, and the language panel.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ChapterRun.h"
#include "chapter/state/ChangeLanguage.h"
#include "chapter/state/TextTable.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"

namespace {

// A screen of the start menu: copies texts on its first frame, as the
// chapter game's screens do.
class TextProbe : public engine::Behaviour {
 public:
  std::string start;     // Text25
  std::string classic;   // Text41
  // Lists both strings as state with the engine's describer, under their own member names.
  static void describe(engine::Describe<TextProbe>& d) {
    d.NS_STATE(start).NS_STATE(classic);
  }
  // Takes plain string copies once, so a later change to the table doesn't reach them. Only a
  // probe that runs a new first frame, as after a scene reload, shows the new language.
  void on_first_frame() override {
    start = VariblesGlobalText::Text25;
    classic = VariblesGlobalText::Text41;
  }
};

// The probe comes first in the scene, so scene order alone would run it
// before the table is filled.
constexpr const char* k_main = R"(scene: main
objects:
  - name: Screen
    components:
      - behaviour: TextProbe
  - name: TextTable
    components:
      - behaviour: VariblesGlobalText
  - name: LanguagePanel
    components:
      - behaviour: ChangeLanguage
)";

// Fixture shared by all the tests below: it owns one ChapterRun, and a test can start several runs
// on it, one after another, to go through languages.
class TextTableTest : public ::testing::Test {
 protected:
  // The name given here must match the behaviour name in k_main, since the scene refers to the
  // probe by that string.
  TextTableTest() : app([](engine::Registry& r) { r.add<TextProbe>("TextProbe"); }) {}
  void SetUp() override { app.add_scene(k_main, "main.yaml"); }

  // Starts a run on `device_language`, chooses `selected` and runs the first
  // frame of "main".
  engine::Engine& start(const std::string& device_language, const std::string& selected = "") {
    // The order matters: a new run clears SelectLanguage and the texts, so the choice has to be
    // set after it, and before the step in which the table is filled.
    auto& e = app.new_run();
    e.device().language = device_language;
    VariblesGlobal::SelectLanguage = selected;
    e.load_scene_now("main");
    e.step(1 / 60.f);
    return e;
  }
  // Looked up afresh on each call, because a reload puts a new probe in place of the old one. It
  // needs a run whose loaded scene holds a TextProbe, as the result is dereferenced unchecked.
  TextProbe& probe() { return *app.run->find_component<TextProbe>(); }

  // The English entry must not be null, as a string is built from it directly. In the other tables
  // a null entry means the key keeps its English text.
  static std::string english(std::size_t key) { return (*chapter::texts_of(chapter::Language::English).texts)[key]; }

  chapter_test::ChapterRun app;
};

const std::vector<std::string> k_all_languages = {"English", "Russian", "German", "Turkish", "Spanish", "Japanese"};

// Walks the language tables and the live fields by the same index, so k_text_keys, each table and
// fields() have to list the keys in one order.
TEST_F(TextTableTest, EveryKeyIsFilledInEveryLanguageWithItsOwnTextOrEnglish) {
  ASSERT_EQ(VariblesGlobalText::fields().size(), 63u);
  for (const auto& lang : k_all_languages) {
    SCOPED_TRACE(lang);
    // The device stays on English, so a text in another language can only come from the selected
    // name.
    start("English", lang);
    const auto& table = *chapter::texts_of(*chapter::language_named(lang)).texts;
    for (std::size_t i = 0; i < chapter::k_text_key_count; ++i) {
      SCOPED_TRACE(chapter::k_text_keys[i]);
      const std::string& shown = *VariblesGlobalText::fields()[i];
      EXPECT_FALSE(shown.empty());
      EXPECT_EQ(shown, table[i] ? std::string(table[i]) : english(i));
      // Each key is readable by scripts under its own name.
      auto* rec = app.registry.record(std::string("VariblesGlobalText.") + chapter::k_text_keys[i]);
      // The assertion ends the whole test here, before a missing record could be dereferenced on
      // the next line.
      ASSERT_NE(rec, nullptr);
      EXPECT_EQ(rec->get(), engine::Value(shown));
    }
  }
}

// Checks both directions: a listed key must read as English and an unlisted one must differ, so
// adding or dropping a translation means updating the lists here.
TEST_F(TextTableTest, EachLanguageKeepsEnglishForExactlyItsUntranslatedKeys) {
  const std::vector<std::string> text57_to_61 = {"Text57", "Text58", "Text59", "Text60", "Text61"};
  // Takes its list by value and appends the five shared keys: German's one key of its own gives a
  // set of six, Turkish's empty list a set of five.
  auto with = [&](std::vector<std::string> a) {
    a.insert(a.end(), text57_to_61.begin(), text57_to_61.end());
    return std::set<std::string>(a.begin(), a.end());
  };
  // Russian's empty set demands that every key differs from English.
  const struct {
    const char* language;
    std::set<std::string> kept;
  } cases[] = {
      {"Russian", {}},
      {"German", with({"Text11"})},
      {"Turkish", with({})},
      {"Spanish", with({"NO_translate1", "NO_translate2"})},
      {"Japanese", with({"Text29", "Text30", "Text31", "Text32", "Text33", "Text34", "Text35", "Text43",
                         "NO_translate1", "NO_translate2"})},
  };
  // Keys whose translation happens to read as the English text.
  const std::set<std::string> same_word = {"German/Text25"};  // "START"
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    start("English", c.language);
    for (std::size_t i = 0; i < chapter::k_text_key_count; ++i) {
      const std::string key = chapter::k_text_keys[i];
      SCOPED_TRACE(key);
      const std::string& shown = *VariblesGlobalText::fields()[i];
      // Either list leads to the equality check. German's Text25 is translated, yet reads "START"
      // as in English, so the inequality check would fail on it.
      if (c.kept.count(key) || same_word.count(std::string(c.language) + "/" + key))
        EXPECT_EQ(shown, english(i));
      else
        EXPECT_NE(shown, english(i));
    }
  }
}

TEST_F(TextTableTest, TextsAreCopiedCharacterForCharacter) {
  const struct {
    const char* language;
    // Points at the static field itself, so the cases can be built before any run and still read
    // what the latest start() filled in.
    std::string* key;
    const char* text;
  } cases[] = {
      {"English", &VariblesGlobalText::Text1, "No more bullets."},
      {"English", &VariblesGlobalText::Text36, "Went\n fishing"},
      {"English", &VariblesGlobalText::Text44, "You need a hammer and nails ,\n to retair the ladder."},
      {"English", &VariblesGlobalText::NO_translate1,
       "The world is a dangerous place to live, \nnot because of the people who are evil,\n but because of the "
       "people who don't \ndo anything about it."},
      {"Russian", &VariblesGlobalText::NO_translate2,
       "Помните, что на протяжении всей истории \nбыли тираны и убийцы, и какое-то время  \nони казались "
       "непобедимыми. Но в конце \nони всегда падают. Всегда."},
      {"Russian", &VariblesGlobalText::Text20, "Нужен лом"},
      {"German", &VariblesGlobalText::Text11, "Find two parts of the gun and assemble them on the workbench."},
      {"German", &VariblesGlobalText::Text26, "EISTELLUNGEN"},
      {"German", &VariblesGlobalText::Text51, "Ich habe ein wenig Zeit \n Bis der Hund Fleisch frisst."},
      {"Turkish", &VariblesGlobalText::Text50, "Gücü kapatmaya çalışmalıyım\n kapi. Tel direk nereye gidiyor??"},
      {"Turkish", &VariblesGlobalText::Text30, "DEĞERLENDİRME!"},
      {"Spanish", &VariblesGlobalText::Text29, "¡VICTORIA!"},
      {"Spanish", &VariblesGlobalText::Text47, "Pueblo \nBRACKMOOR"},
      {"Spanish", &VariblesGlobalText::NO_translate1,
       "The world is a dangerous place to live, \nnot because of the people who are evil,\n but because of the "
       "people who don't \ndo anything about it."},
      // The finish screen, the safe-zone panel and the mode screen's title
      // stay English in Japanese; the mode names do not.
      {"Japanese", &VariblesGlobalText::Text29, "WIN!"},
      {"Japanese", &VariblesGlobalText::Text30, "RATE IT!"},
      {"Japanese", &VariblesGlobalText::Text31, "MAIN MENU"},
      {"Japanese", &VariblesGlobalText::Text33, "You are in a safe area. \nPlease give 1 minute. \nDo you like to play?"},
      {"Japanese", &VariblesGlobalText::Text43, "Game mode."},
      {"Japanese", &VariblesGlobalText::Text37, "幽霊"},
      {"Japanese", &VariblesGlobalText::Text47, "村\nブラックムーア"},
      {"Japanese", &VariblesGlobalText::Text48, "我々はあなたたちを待っていないよ！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + ": " + c.text);
    start("English", c.language);
    EXPECT_EQ(*c.key, c.text);
  }
}

// With nothing selected the device language decides, and French has no table.
TEST_F(TextTableTest, DeviceLanguageWithoutTableGivesEnglishEverywhere) {
  start("French");
  for (std::size_t i = 0; i < chapter::k_text_key_count; ++i)
    EXPECT_EQ(*VariblesGlobalText::fields()[i], english(i)) << chapter::k_text_keys[i];
  // A literal anchor: the loop above takes its expected texts from the English table itself, so it
  // would not notice a change there.
  EXPECT_EQ(VariblesGlobalText::Text1, "No more bullets.");
}

// Any non-empty choice settles the language, even one without a table: Turkish with "Klingon"
// gives English, not Turkish.
TEST_F(TextTableTest, ChosenLanguageWinsOverTheDeviceLanguage) {
  const struct {
    const char* device;
    const char* selected;
    const char* text1;
  } cases[] = {
      {"German", "", "Keine Munition mehr."},
      {"German", "Russian", "Закончились патроны."},
      {"Japanese", "English", "No more bullets."},
      {"French", "Spanish", "Los cartuchos han acabado."},
      {"Turkish", "Klingon", "No more bullets."},  // a name with no table: English
      {"German", "german", "No more bullets."},    // names are compared exactly
      {"german", "", "No more bullets."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " / \"" + c.selected + "\"");
    start(c.device, c.selected);
    EXPECT_EQ(VariblesGlobalText::Text1, c.text1);
  }
}

// Sets the run up by hand instead of through start(), to look at the table between loading the
// scene and the first step.
TEST_F(TextTableTest, TableIsFilledBeforeTheOtherBehavioursFirstFrame) {
  auto& e = app.new_run();
  e.device().language = "German";
  e.load_scene_now("main");
  EXPECT_EQ(VariblesGlobalText::Text41, "");  // empty before the first fill of the run
  e.step(1 / 60.f);
  // This would be empty had the probe run before the fill. Text25 below reads the same in English
  // and German, so Text41 is the one that proves the language.
  EXPECT_EQ(probe().classic, "Klassische Spielmodus.");
  EXPECT_EQ(probe().start, "START");
}

TEST_F(TextTableTest, LanguagePanelChoosesAndReloadsTheStartMenu) {
  const struct {
    const char* op;
    const char* language;
    const char* classic;  // Text41 in that language
  } cases[] = {
      {"aEnglish", "English", "Classic game mode."},
      {"aRussian", "Russian", "Классический режим игры."},
      {"aGerman", "German", "Klassische Spielmodus."},
      {"aTurkish", "Turkish", "Klasik oyun modu."},
      {"aSpanish", "Spanish", "Modo de juego Clásico."},
      {"aJapanese", "Japanese", "クラシックゲームモード。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    // Each case begins in a language other than the one it picks, so the final text can't be a
    // leftover.
    auto& e = start(c.op == std::string("aEnglish") ? "Russian" : "English");
    auto loads = e.scene_loads();
    ASSERT_TRUE(e.call_operation(*e.find_component<ChangeLanguage>(), c.op));
    // The choice is stored at once, before the reload that makes it visible.
    EXPECT_EQ(VariblesGlobal::SelectLanguage, c.language);
    e.step(1 / 60.f);  // the load happens at the end of this frame
    EXPECT_EQ(e.scene_loads(), loads + 1);
    EXPECT_EQ(e.scene_name(), "main");
    e.step(1 / 60.f);  // the new start menu's first frame
    EXPECT_EQ(probe().classic, c.classic);
  }
}

// The device is English, so losing the choice on the way would show the English text at the end.
TEST_F(TextTableTest, BackButtonReloadsTheStartMenuKeepingTheLanguage) {
  auto& e = start("English", "Turkish");
  auto loads = e.scene_loads();
  ASSERT_TRUE(e.call_operation(*e.find_component<ChangeLanguage>(), "BackButon"));
  // Two frames, as for the language buttons: the first ends with the load, the second is the new
  // scene's first frame.
  e.step(1 / 60.f);
  e.step(1 / 60.f);
  EXPECT_EQ(e.scene_loads(), loads + 1);
  EXPECT_EQ(VariblesGlobal::SelectLanguage, "Turkish");
  EXPECT_EQ(probe().classic, "Klasik oyun modu.");
}

TEST_F(TextTableTest, RestartingTheApplicationReturnsToTheDeviceLanguage) {
  auto& e = start("German");
  ASSERT_TRUE(e.call_operation(*e.find_component<ChangeLanguage>(), "aJapanese"));
  e.step(1 / 60.f);
  e.step(1 / 60.f);
  // Makes sure Japanese really was in the table, so that finding it empty in the next run means
  // something.
  ASSERT_EQ(VariblesGlobalText::Text37, "幽霊");

  auto& next = app.new_run();
  EXPECT_EQ(VariblesGlobal::SelectLanguage, "");
  EXPECT_EQ(VariblesGlobalText::Text37, "");  // a new run starts with an empty table
  // The device language is set again for the new run's own engine. "Geist" then shows that neither
  // the earlier choice nor the English fallback was used.
  next.device().language = "German";
  next.load_scene_now("main");
  next.step(1 / 60.f);
  EXPECT_EQ(VariblesGlobalText::Text37, "Geist");
}

}  // namespace
