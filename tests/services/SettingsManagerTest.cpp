// The story game's settings screen on the main menu: the first launch with an
// empty store, stored values read back in their stored form and applied,
// flag words, a broken store file, and each control storing its setting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ServicesTestRun.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QualitySettings.h"
#include "story/player/FirstPersonController.h"

using services_test::ScriptRun;

namespace {

// Streams the whole file into a string. A file that cannot be opened gives an empty string instead
// of an exception, so a missing file shows up as a failed comparison with the expected text.
std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A main-menu run whose store holds `prefs` (a prefs.json text; "" for none), two frames in.
engine::ScriptResult menu_run(ScriptRun& s, const std::string& prefs, const std::string& more_steps = "") {
  // The script is YAML built from text. `prefs` lands between single quotes, so it must not
  // contain one itself, and each step in `more_steps` needs the same two-space indent as the
  // `frames` step.
  std::string yaml = "start: MainMenu\n";
  // With no text the whole `store` block is left out, so the run starts without a prefs.json
  // rather than with an empty one.
  if (!prefs.empty()) yaml += "store:\n  files:\n    prefs.json: '" + prefs + "'\n";
  yaml += "steps:\n  - frames: 2\n" + more_steps;
  return s.run(yaml);
}

// The settings as the engine and the player controller hold them, in their own units: look speed
// and master volume are fractions of 1, so a stored 37.5 appears here as 0.375.
struct Applied {
  float cam = 0, master = 0;
  int quality = 0;
  bool blur = false, ao = false, taa = false, fps = false;
};

// Reads the live engine of `s`, so it must come after the run and while `s` exists. The scene the
// run ended in has to hold the volume, the layer and the FpsCounter object, because their pointers
// are used directly. The look speed is a static and holds whatever was written last in this
// process.
Applied applied(ScriptRun& s) {
  engine::Engine& e = s.engine();
  Applied a;
  a.cam = FirstPersonController::CamSpeedM;
  a.master = e.system<engine::AudioSystem>()->master_volume();
  a.quality = e.system<engine::QualitySettings>()->level();
  a.blur = e.find_component<engine::PostProcessVolume>()->motion_blur;
  a.ao = e.find_component<engine::PostProcessVolume>()->ambient_occlusion;
  // The mode is folded to a flag: anything but Temporal counts as off.
  a.taa = e.find_component<engine::PostProcessLayer>()->anti_aliasing == engine::AntiAliasing::Temporal;
  // With the setting off the counter object is inactive, so the lookup has to include inactive
  // objects for the flag to be read as false.
  a.fps = e.find_including_inactive("FpsCounter")->active_self();
  return a;
}

}  // namespace

TEST(SettingsManager, FirstLaunchReadsFullSensitivityAndVolumeAndWritesNothing) {
  ScriptRun s;
  auto r = menu_run(s, "", R"(
  - expect: {text: {object: Canvas/SettingSC/SensitivityValue, equals: "100%"}}
  - expect: {text: {object: Canvas/SettingSC/VolumeValue, equals: "100%"}}
  - expect: {ui: {object: Canvas/SettingSC/Sensitivity, value: 100}}
  - expect: {ui: {object: Canvas/SettingSC/MotionBlur, value: false}}
)");
  // ASSERT stops here when a script step fails, since the engine values read below would then say
  // nothing about the settings.
  ASSERT_EQ(r.exit_code, 0) << r.message;
  Applied a = applied(s);
  EXPECT_FLOAT_EQ(a.cam, 1.0f);
  EXPECT_FLOAT_EQ(a.master, 1.0f);
  EXPECT_EQ(a.quality, 0);
  EXPECT_FALSE(a.blur || a.ao || a.taa || a.fps);
  EXPECT_FALSE(std::filesystem::exists(s.hub().data_folder() / "prefs.json")) << "nothing is written at start";
}

// Each stored value is wrapped in an object naming its type. The flags are compared as exact
// words: "True" switches on, while "true" and "yes" both read as off.
TEST(SettingsManager, StoredValuesAreAppliedAndShownAndOtherWordsReadAsOff) {
  ScriptRun s;
  auto r = menu_run(s,
                    R"({"MouseSensitivity": {"float": 37.5}, "AudioVolume": {"float": 0}, "QualityLevel": {"int": 4},)"
                    R"( "MotionBlur": {"string": "True"}, "AntiAnalis": {"string": "true"},)"
                    R"( "AmbientOcclusion": {"string": "True"}, "ShowFps": {"string": "yes"}})",
                    R"(
  - expect: {text: {object: Canvas/SettingSC/SensitivityValue, equals: "37.5%"}}
  - expect: {text: {object: Canvas/SettingSC/VolumeValue, equals: "0%"}}
  - expect: {ui: {object: Canvas/SettingSC/Quality, value: 4}}
  - expect: {ui: {object: Canvas/SettingSC/MotionBlur, value: true}}
  - expect: {ui: {object: Canvas/SettingSC/AntiAliasing, value: false}}
)");
  ASSERT_EQ(r.exit_code, 0) << r.message;
  Applied a = applied(s);
  // The stored percentage is divided by 100 for the look speed: 37.5 / 100 = 0.375, while the
  // label still shows 37.5%.
  EXPECT_FLOAT_EQ(a.cam, 0.375f);
  // A stored 0 has to be told apart from a missing key, which would read as 100% and give 1.0
  // here.
  EXPECT_FLOAT_EQ(a.master, 0.0f) << "a stored 0 is kept";
  EXPECT_EQ(a.quality, 4);
  EXPECT_TRUE(a.blur);
  EXPECT_TRUE(a.ao);
  EXPECT_FALSE(a.taa) << "\"true\" is not the word True";
  EXPECT_FALSE(a.fps);
}

// Right after the sensitivity click AudioVolume must still be absent, which shows that a control
// writes its own key and not the whole set. AmbientOcclusion is clicked twice, on and off again,
// so it ends as a stored "False" rather than as a missing key.
TEST(SettingsManager, EveryControlStoresItsSettingAtOnceInItsStoredForm) {
  ScriptRun s;
  auto r = menu_run(s, "", R"(
  - click: {ui: Canvas/MainMenuSC/Settings}
  - click: {ui: Canvas/SettingSC/Sensitivity, value: 50}
  - expect: {setting: {key: MouseSensitivity, equals: 50}}
  - expect: {setting: {key: AudioVolume, exists: false}}
  - click: {ui: Canvas/SettingSC/Volume, value: 30}
  - click: {ui: Canvas/SettingSC/Quality, option: 2}
  - click: {ui: Canvas/SettingSC/MotionBlur}
  - click: {ui: Canvas/SettingSC/AntiAliasing}
  - click: {ui: Canvas/SettingSC/AmbientOcclusion}
  - click: {ui: Canvas/SettingSC/ShowFps}
  - click: {ui: Canvas/SettingSC/AmbientOcclusion}
  - expect: {text: {object: Canvas/SettingSC/SensitivityValue, equals: "50%"}}
  - expect: {text: {object: Canvas/SettingSC/VolumeValue, equals: "30%"}}
  - expect: {setting: {key: AudioVolume, equals: 30}}
  - expect: {setting: {key: QualityLevel, equals: 2}}
  - expect: {setting: {key: MotionBlur, equals: "True"}}
  - expect: {setting: {key: AntiAnalis, equals: "True"}}
  - expect: {setting: {key: AmbientOcclusion, equals: "False"}}
  - expect: {setting: {key: ShowFps, equals: "True"}}
)");
  ASSERT_EQ(r.exit_code, 0) << r.message;
  Applied a = applied(s);
  EXPECT_FLOAT_EQ(a.cam, 0.5f);
  EXPECT_FLOAT_EQ(a.master, 0.3f);
  EXPECT_EQ(a.quality, 2);
  EXPECT_TRUE(a.blur && a.taa && a.fps);
  EXPECT_FALSE(a.ao);
  // The types the store keeps: floats for the percentages, an int for the level, words for the flags.
  platform::PrefsStore& prefs = s.hub().prefs();
  // The reload comes before the typed reads so that they look at what was written to the store,
  // not at values still held in memory.
  prefs.reload();
  // The script already checked the numbers, so only the type matters here: the typed read has a
  // value when the key was stored as a float.
  EXPECT_TRUE(prefs.get_float("MouseSensitivity").has_value());
  EXPECT_TRUE(prefs.get_float("AudioVolume").has_value());
  EXPECT_EQ(prefs.get_int("QualityLevel"), 2);
  EXPECT_EQ(prefs.get_string("MotionBlur"), "True");
}

TEST(SettingsManager, ABrokenStoreReadsAsAbsentAndIsKeptUntilAControlChanges) {
  ScriptRun s;
  // An unquoted key and an unclosed brace keep this from parsing as JSON. It has no single quote,
  // so it fits into the quoting of `menu_run`.
  const std::string broken = "{MouseSensitivity: fifty";
  // The extra second gives a delayed write time to happen before the file is compared with its
  // original text.
  auto r = menu_run(s, broken, "  - wait: 1\n");
  ASSERT_EQ(r.exit_code, 0) << r.message;
  // An unreadable store counts as nothing stored, so the sensitivity falls back to 100%, a look
  // speed of 1.
  EXPECT_FLOAT_EQ(applied(s).cam, 1.0f);
  const auto file = s.hub().data_folder() / "prefs.json";
  EXPECT_EQ(read_file(file), broken) << "not overwritten by the start";

  // A second run starts from the same broken text, so the click is tested apart from the idle
  // start above.
  ScriptRun changed;
  r = menu_run(changed, broken, R"(
  - click: {ui: Canvas/MainMenuSC/Settings}
  - click: {ui: Canvas/SettingSC/ShowFps}
  - expect: {setting: {key: ShowFps, equals: "True"}}
)");
  ASSERT_EQ(r.exit_code, 0) << r.message;
  const auto folder = changed.hub().data_folder();
  EXPECT_EQ(read_file(folder / "prefs.json.broken"), broken) << "the damaged file is kept aside";
}

// The operation is called directly, not through a button. It asks the application to quit, and the
// run is still in MainMenu afterwards.
TEST(SettingsManager, BackToMenuQuitsTheApplication) {
  ScriptRun s;
  auto r = menu_run(s, "", R"(
  - call: {behaviour: SettingsManager, op: BackToMenu}
  - expect: {quit: true}
  - expect: {scene: MainMenu}
)");
  EXPECT_EQ(r.exit_code, 0) << r.message;
}

// A level's copy restores the level's own settings and leaves the run-wide
// ones (look, volume, quality) as they stand.
TEST(SettingsManager, ALevelRestoresItsOwnSettingsOnly) {
  ScriptRun s;
  // The look speed is set to 0 before the first frame. A level that applied the stored sensitivity
  // would turn it into 0.4, and one that applied the stored volume would show 0.2 instead of 1.
  auto r = s.run(R"(start: SampleScene
store:
  files:
    prefs.json: '{"MouseSensitivity": {"float": 40}, "AudioVolume": {"float": 20}, "QualityLevel": {"int": 1}, "MotionBlur": {"string": "True"}, "AntiAnalis": {"string": "True"}, "ShowFps": {"string": "False"}}'
steps:
  - set: {static: FirstPersonController.CamSpeedM, value: 0}
  - frames: 2
  - expect: {static: {name: FirstPersonController.CamSpeedM, equals: 0}}
  - expect: {audio: {master_volume: 1}}
  - expect: {field: {behaviour: PostProcessVolume, object: PostProcessing, name: motion_blur, equals: true}}
  - expect: {field: {behaviour: PostProcessLayer, object: PostProcessing, name: anti_aliasing, equals: temporal}}
  - expect: {active: {FpsCounter: false}}
  - expect: {not: {overlay: "fps"}}
)");
  EXPECT_EQ(r.exit_code, 0) << r.message;
  // The stored level is 1, so any other value shows it was not applied, without tying the test to
  // a particular default.
  EXPECT_NE(s.engine().system<engine::QualitySettings>()->level(), 1);
}

// The labels write the number with the device's decimal separator.
TEST(SettingsManager, LabelsUseTheDevicesDecimalSeparator) {
  struct Case {
    const char* language;
    const char* shown;
  };
  // The stored number is the same 37.5 for every language, so only the label's separator may
  // differ. The volume of 50 has no decimals and reads "50%" in all five.
  const Case cases[] = {{"German", "37,5%"}, {"Russian", "37,5%"}, {"Spanish", "37,5%"},
                        {"English", "37.5%"}, {"Japanese", "37.5%"}};
  for (const Case& c : cases) {
    ScriptRun s;
    // The raw strings are cut so that the language is followed by the closing brace and the
    // expected label falls between the YAML quotes.
    auto r = s.run(std::string("start: MainMenu\ndevice: {language: ") + c.language + R"(}
store:
  files:
    prefs.json: '{"MouseSensitivity": {"float": 37.5}, "AudioVolume": {"float": 50}}'
steps:
  - frames: 2
  - expect: {text: {object: Canvas/SettingSC/SensitivityValue, equals: ")" + c.shown + R"("}}
  - expect: {text: {object: Canvas/SettingSC/VolumeValue, equals: "50%"}}
)");
    // EXPECT lets the remaining languages run after one has failed.
    EXPECT_EQ(r.exit_code, 0) << c.language << ": " << r.message;
  }
}

// The scripted moments that release a frozen look give back the look speed
// the player chose (stored sensitivity / 100; 1 with nothing stored), and
// the freezes themselves still write 0 and 0.5.
TEST(SettingsManager, ReleasingTheLookRestoresTheChosenSpeed) {
  struct Case {
    const char* name;
    const char* scene;
    const char* steps;  // leave the look released
  };
  const Case cases[] = {
      {"the order list closes", "SampleScene",
       "  - set: {behaviour: TableCollider, field: subN, value: 2}\n"
       "  - call: {behaviour: TableCollider, op: ClawdyPattySelected}\n"
       "  - frames: 1\n"},
      {"the restart after the owner's jump scare", "Warehouse",
       "  - call: {behaviour: JumpscareManager, op: RestartGame}\n  - frames: 1\n"},
      {"the rewarded restart after a kill", "Warehouse4",
       "  - call: {behaviour: enemy, op: ResestartGame}\n  - frames: 1\n"},
  };
  struct Store {
    std::string prefs;
    float look;
  };
  // The two stores give different speeds, 40 / 100 = 0.4 and the default 1, so a release that
  // simply wrote 1 would fail with the first one.
  const Store stores[] = {{R"({"MouseSensitivity": {"float": 40}})", 0.4f}, {"", 1.0f}};
  for (const Case& c : cases)
    for (const Store& st : stores) {
      ScriptRun s;
      std::string yaml = std::string("start: ") + c.scene + "\n";
      if (!st.prefs.empty()) yaml += "store:\n  files:\n    prefs.json: '" + st.prefs + "'\n";
      // The look is frozen by hand after the scene has started. 0 differs from both expected
      // speeds, so the final value must come from the steps of the case and not from the scene
      // start.
      yaml += "steps:\n  - frames: 2\n  - set: {static: FirstPersonController.CamSpeedM, value: 0}\n";
      yaml += c.steps;
      auto r = s.run(yaml);
      ASSERT_EQ(r.exit_code, 0) << c.name << ": " << r.message;
      EXPECT_FLOAT_EQ(FirstPersonController::CamSpeedM, st.look) << c.name << (st.prefs.empty() ? ", nothing stored" : "");
    }

  // The freezes are not releases.
  ScriptRun s;
  // With 40 stored, a release would give 0.4, which neither freeze value matches. The second
  // freeze is a plain 0.5, not half of the player's speed, which would be 0.2.
  auto r = s.run(R"(start: Warehouse4
store:
  files:
    prefs.json: '{"MouseSensitivity": {"float": 40}}'
steps:
  - frames: 2
  - call: {behaviour: enemy, op: Jumpscare}
  - expect: {static: {name: FirstPersonController.CamSpeedM, equals: 0}}
  - load: Warehouse
  - frames: 1
  - teleport: {into: JumpscareManager}
  - frames: 2
  - expect: {static: {name: FirstPersonController.CamSpeedM, equals: 0.5}}
)");
  EXPECT_EQ(r.exit_code, 0) << r.message;
}
