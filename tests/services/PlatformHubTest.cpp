// The platform hub of a run: its settings, data folder and links.
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "ServicesTestRun.h"
#include "engine/runtime/EngineModules.h"
#include "platform/fs/AtomicFile.h"
#include "services/platform/TempDataFolder.h"

using services_test::AdRun;

// The bad value sits on the fourth line of the file, so the error has to say settings.yaml:4. The
// engine and hub are built by hand here because AdRun::start passes a ready configuration and no
// config_path.
TEST(PlatformHub, ASettingsFileThatCannotBeReadIsAnErrorOfTheRunWithItsLine) {
  AdRun r;
  services::TempDataFolder dir;
  const auto file = dir.path() / "settings.yaml";
  std::ofstream(file) << "ads:\n  sdk_key: \"abc\"\nprobe:\n  timeout_seconds: soon\n";
  r.run = std::make_unique<engine::Engine>(r.registry, r.content.get());
  services::PlatformHubOptions options;
  options.config_path = file.string();
  options.temporary_data_folder = true;
  auto& hub = r.run->add_system(std::make_unique<services::PlatformHub>(*r.run, std::move(options)));
  // The hub does not throw on a bad file: config_error() can be read as soon as it is constructed.
  // The same fault must then appear in the log as one error, still one after a scene has loaded.
  EXPECT_NE(hub.config_error().find("settings.yaml:4"), std::string::npos) << hub.config_error();
  r.run->load_scene_now("ServicesEmpty");
  EXPECT_EQ(r.run->log().error_count(), 1u);
  EXPECT_TRUE(r.run->log().contains("expected a number for \"probe.timeout_seconds\""));

  // A file that is not there at all.
  engine::Engine e(r.registry, r.content.get());
  // No scene is loaded into this second engine, so the message has to come from the hub's
  // construction alone.
  services::PlatformHubOptions missing;
  missing.config_path = (dir.path() / "none.yaml").string();
  missing.temporary_data_folder = true;
  auto& hub2 = e.add_system(std::make_unique<services::PlatformHub>(e, std::move(missing)));
  EXPECT_NE(hub2.config_error().find("none.yaml: cannot read the settings file: No such file"), std::string::npos);
}

TEST(PlatformHub, StoreLinksComeFromTheSettingsAndThePackageIdentifier) {
  AdRun r;
  r.start({}, "ServicesEmpty");
  auto& hub = r.hub();
  EXPECT_EQ(r.run->device().package_id, "com.example.test");
  hub.open_own_store_page();
  hub.open_other_game_page();
  ASSERT_EQ(r.run->device().links_opened.size(), 2u);
  EXPECT_EQ(r.run->device().links_opened[0], "market://details?id=com.example.test");
  EXPECT_EQ(r.run->device().links_opened[1], "https://example.com/other");
  // The override is set after the hub was built and still decides the next call, so the link is
  // looked up when it is opened. An empty link opens nothing, leaving the count at 2, and is
  // logged.
  hub.config().set_override("store.other_game_link", "");
  hub.open_other_game_page();
  EXPECT_EQ(r.run->device().links_opened.size(), 2u);
  EXPECT_TRUE(r.run->log().contains("no link to open: the setting store.other_game_link is empty"));
}

TEST(PlatformHub, ATemporaryDataFolderHoldsTheGivenFilesAndGoesWhenReplaced) {
  AdRun r;
  r.start({}, "ServicesEmpty");
  auto& hub = r.hub();
  const auto first = hub.data_folder();
  ASSERT_TRUE(hub.data_folder_is_temporary());
  // An empty return value means success, otherwise it is the error text. The two names go to
  // different places: prefs.json feeds the preferences, while save.txt lands under saves/.
  EXPECT_EQ(hub.use_temporary_data_folder({{"prefs.json", R"({"AudioVolume": {"float": 30}})"},
                                           {"save.txt", R"({"Level": 1})"}}),
            "");
  EXPECT_FALSE(std::filesystem::exists(first));
  EXPECT_EQ(hub.prefs().get_float("AudioVolume"), 30.0f);
  EXPECT_TRUE(hub.saves().exists("save.txt"));
  EXPECT_TRUE(std::filesystem::exists(hub.data_folder() / "saves" / "save.txt"));

  // A refused name must leave the present folder whole: same path, same preferences, and no file
  // written beside it. An implementation that dropped the old folder before checking the names
  // would fail here.
  const auto second = hub.data_folder();
  EXPECT_NE(hub.use_temporary_data_folder({{"../escape.json", "{}"}}), "");
  EXPECT_EQ(hub.data_folder(), second);  // nothing changed
  EXPECT_FALSE(std::filesystem::exists(second.parent_path() / "escape.json"));
  EXPECT_EQ(hub.prefs().get_float("AudioVolume"), 30.0f);
}

// --set data.folder=X reaches the hub before it opens a folder; a folder that
// belongs to another user is not used: the run keeps its data in a temporary
// folder and says why.
TEST(PlatformHub, TheDataFolderOverrideAppliesFirstAndAnotherUsersFolderIsRefused) {
  AdRun r;
  services::TempDataFolder dir;
  const auto mine = dir.path() / "mine";
  r.run = std::make_unique<engine::Engine>(r.registry, r.content.get());
  services::PlatformHubOptions options;
  // The override travels in the options because the hub has already chosen its folder when the
  // constructor returns. The folder "mine" does not exist beforehand; the hub creates it.
  options.overrides = {{"data.folder", mine.string()}};
  auto& hub = r.run->add_system(std::make_unique<services::PlatformHub>(*r.run, std::move(options)));
  EXPECT_EQ(hub.data_folder(), mine);
  EXPECT_FALSE(hub.data_folder_is_temporary());
  EXPECT_TRUE(std::filesystem::is_directory(mine));

  // The skip leaves the test at this point, so the checks above still count for an ordinary user.
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  const auto theirs = dir.path() / "theirs";
  std::filesystem::create_directories(theirs);
  ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
  engine::Engine e(r.registry, r.content.get());
  services::PlatformHubOptions other;
  other.overrides = {{"data.folder", theirs.string()}};
  auto& hub2 = e.add_system(std::make_unique<services::PlatformHub>(e, std::move(other)));
  EXPECT_TRUE(hub2.data_folder_is_temporary());
  EXPECT_TRUE(e.log().contains(theirs.string() + ": the data folder belongs to another user"));
  // Preferences still save, but into the temporary folder. The refused folder must stay entirely
  // empty, without even a subfolder made in it.
  hub2.prefs().set_int("Level", 1);
  EXPECT_TRUE(hub2.prefs().save());
  EXPECT_TRUE(std::filesystem::is_empty(theirs));
}

// A data folder of the player's that others can write in is used, with a
// warning in the log; a link planted there in place of saves/ takes no save.
TEST(PlatformHub, AFolderOthersCanWriteInIsUsedWithAWarningAndALinkInItTakesNoSave) {
  AdRun r;
  services::TempDataFolder dir;
  const auto shared = dir.path() / "shared", elsewhere = dir.path() / "elsewhere";
  std::filesystem::create_directories(shared);
  std::filesystem::create_directories(elsewhere);
  // chmod sets the exact bits whatever the umask is, and the warning expected below quotes mode
  // 0777.
  ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
  std::filesystem::create_directory_symlink(elsewhere, shared / "saves");
  r.run = std::make_unique<engine::Engine>(r.registry, r.content.get());
  services::PlatformHubOptions options;
  options.overrides = {{"data.folder", shared.string()}};
  auto& hub = r.run->add_system(std::make_unique<services::PlatformHub>(*r.run, std::move(options)));
  EXPECT_EQ(hub.data_folder(), shared);
  EXPECT_TRUE(r.run->log().contains("warning: " + shared.string() + ": the data folder can be written by other users (mode 0777)"));
  // The refusal may come at either stage: open_write gives nothing, or commit fails. What counts
  // is that the link's target stays empty and the log tells why.
  auto doc = hub.saves().open_write("save.txt");
  EXPECT_FALSE(doc && doc->commit());
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
  EXPECT_TRUE(r.run->log().contains("a link stands in the folder's place"));
}
