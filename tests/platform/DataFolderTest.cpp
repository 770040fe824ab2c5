// The data folder and its sub-folders: made for the user alone (0700), a
// data folder that others can write in used with a warning, and whatever
// stands in place of saves/ that is not the user's own folder (a link
// planted there, another user's folder, a file) refused: nothing is read
// from it or written through it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "TempDir.h"
#include "platform/fs/DataFolder.h"
#include "platform/savefile/SaveFileLibrary.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

unsigned mode_of(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

// Saves one value through the library; the log lines it wrote.
std::string save_level(const fs::path& saves, int level, bool* committed = nullptr) {
    std::string logged;
    SaveFileLibrary lib(saves, [&](std::string_view l) { logged += std::string(l) + "\n"; });
    bool ok = false;
    if (auto doc = lib.open_write("save.txt")) {
        doc->write("Level", level);
        ok = doc->commit();
    }
    if (committed) *committed = ok;
    return logged;
}

}  // namespace

TEST(DataFolder, TheDataFolderAndSavesAreMadeForTheUserAlone) {
    TempDir dir;
    ::umask(022);  // what a login shell usually gives: folders would be made 0755
    const fs::path data = dir / "share" / "nightshift";
    ASSERT_TRUE(DataFolder(data).ensure());
    EXPECT_EQ(mode_of(dir / "share"), 0700u);
    EXPECT_EQ(mode_of(data), 0700u);
    bool committed = false;
    save_level(data / "saves", 2, &committed);
    ASSERT_TRUE(committed);
    EXPECT_EQ(mode_of(data / "saves"), 0700u);
    EXPECT_EQ(mode_of(data / "saves" / "save.txt"), 0600u);

    // A saves folder of the user's that others may read is his alone again.
    ASSERT_EQ(::chmod((data / "saves").c_str(), 0755), 0);
    EXPECT_TRUE(SaveFileLibrary(data / "saves").exists("save.txt"));
    EXPECT_EQ(mode_of(data / "saves"), 0700u);
}

TEST(DataFolder, AFolderOthersCanWriteInIsUsedWithAWarning) {
    struct Case {
        unsigned mode;
        bool warned;
    };
    const Case cases[] = {{0700, false}, {0755, false}, {0770, true}, {0707, true}, {0777, true}, {01777, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        TempDir dir;
        const fs::path data = dir / "data";
        fs::create_directories(data);
        ASSERT_EQ(::chmod(data.c_str(), c.mode), 0);
        std::string error, warning;
        EXPECT_TRUE(DataFolder(data).ensure(&error, &warning)) << error;
        EXPECT_EQ(!warning.empty(), c.warned) << warning;
        if (c.warned) EXPECT_NE(warning.find(data.string() + ": the data folder can be written by other users"), std::string::npos);
        EXPECT_EQ(mode_of(data), c.mode) << "the folder the player chose is left as it is";
    }
}

TEST(DataFolder, WhatStandsInPlaceOfSavesThatIsNotTheUsersOwnFolderIsNeverUsed) {
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* name;
        const char* why;  // in the log
    };
    const Case cases[] = {
        {"a link planted by another user", "a link stands in the folder's place"},
        {"a link to a folder of the user's", "a link stands in the folder's place"},
        {"another user's folder", "the folder belongs to another user"},
        {"a file", "not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        if (name == "another user's folder" && !root) continue;  // only root can give a folder away
        TempDir dir;
        const fs::path data = dir / "data", elsewhere = dir / "elsewhere", saves = data / "saves";
        fs::create_directories(data);
        fs::create_directories(elsewhere);
        std::ofstream(elsewhere / "save.txt") << R"({"Level": 7})";
        if (name.rfind("a link", 0) == 0) {
            fs::create_directory_symlink(elsewhere, saves);
            if (name == "a link planted by another user" && root) ASSERT_EQ(::lchown(saves.c_str(), 65534, 65534), 0);
        } else if (name == "another user's folder") {
            fs::create_directory(saves);
            std::ofstream(saves / "save.txt") << R"({"Level": 7})";
            ASSERT_EQ(::chown(saves.c_str(), 65534, 65534), 0);
        } else {
            std::ofstream(saves) << "not a folder";
        }

        std::string logged;
        SaveFileLibrary lib(saves, [&](std::string_view l) { logged += std::string(l) + "\n"; });
        EXPECT_FALSE(lib.exists("save.txt"));
        EXPECT_FALSE(lib.open_read("save.txt")) << "nothing planted is read";
        bool committed = true;
        logged += save_level(saves, 2, &committed);
        EXPECT_FALSE(committed);
        EXPECT_NE(logged.find(saves.string() + ": " + c.why), std::string::npos) << logged;
        std::ifstream planted(elsewhere / "save.txt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(planted), {}), R"({"Level": 7})") << "nothing is written there";
        EXPECT_FALSE(fs::exists(elsewhere / "save.txt.tmp"));
    }
}
