/*
 * Checks save documents from opening to reading back. A library maps plain names to files in one
 * folder; open_write gives a document already holding the stored keys, write changes it in memory,
 * and commit puts the whole document on disk. Reading goes through open_read, which yields nothing
 * when the file is absent.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/fs/AtomicFile.h"
#include "platform/savefile/SaveFileLibrary.h"

using namespace platform;

TEST(SaveFile, DocumentRoundTripsAsPlainJsonInWriteOrder) {
    TempDir dir;
    SaveFileLibrary lib(dir.path() / "saves");
    EXPECT_FALSE(lib.exists("save.txt"));
    EXPECT_FALSE(lib.open_read("save.txt").has_value());
    auto doc = lib.open_write("save.txt");
    ASSERT_TRUE(doc);
    doc->write("Sensitivity", 0.4f);
    doc->write("Level", 2);
    doc->write("Achievement1", 1);
    doc->write("Name", "Grandpa's");
    ASSERT_TRUE(doc->commit()) << doc->last_error();
    EXPECT_TRUE(lib.exists("save.txt"));

    ReadResult file = read_file(lib.path_of("save.txt"));
    ASSERT_TRUE(file.ok());
    EXPECT_LT(file.text.find("Sensitivity"), file.text.find("Level"));
    EXPECT_LT(file.text.find("Level"), file.text.find("Achievement1"));

    auto back = lib.open_read("save.txt");
    ASSERT_TRUE(back);
    // Numbers come back as text in their short form: the float 0.4f reads as 0.4, not as its
    // longer double expansion.
    EXPECT_EQ(back->read_text("Sensitivity"), "0.4");
    EXPECT_EQ(back->read_text("Level"), "2");
    EXPECT_EQ(back->read_text("Name"), "Grandpa's");
    EXPECT_FALSE(back->read_text("Achievement4").has_value());
}

TEST(SaveFile, OpenForWritingKeepsStoredKeysAndCommitRewritesWholeDocument) {
    TempDir dir;
    SaveFileLibrary lib(dir.path());
    {
        auto doc = lib.open_write("save.txt");
        doc->write("Level", 1);
        doc->write("Extra", "kept");
        ASSERT_TRUE(doc->commit());
    }
    auto doc = lib.open_write("save.txt");
    ASSERT_TRUE(doc);
    // The new document starts from the stored one; if it started empty, the commit below would
    // drop this key.
    EXPECT_EQ(doc->read_text("Extra"), "kept");
    doc->write("Level", 2);  // replaces, keeps its place
    ASSERT_TRUE(doc->commit());
    auto back = lib.open_read("save.txt");
    EXPECT_EQ(back->read_text("Level"), "2");
    EXPECT_EQ(back->read_text("Extra"), "kept");
    // Level was written first. Had the replacement removed and appended it, Extra would now come
    // first.
    EXPECT_EQ(back->content().begin().key(), "Level");
}

TEST(SaveFile, NamesThatAreNotPlainFileNamesAreRefused) {
    TempDir dir;
    SaveFileLibrary lib(dir.path() / "saves");
    // Besides paths and empty names, this covers names with a leading dot and the endings .tmp and
    // .broken, even though these are valid file names to the system.
    for (const char* bad : {"../escape.txt", "a/b", "/etc/passwd", "..", ".", "", ".hidden", "x.tmp", "x.broken"}) {
        std::string error;
        EXPECT_FALSE(lib.open_write(bad, &error).has_value()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_FALSE(lib.exists(bad)) << bad;
    }
    // From the saves folder, ../escape.txt would have landed here, one level up.
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.txt"));
    EXPECT_TRUE(SaveFileLibrary::valid_name("save.txt"));
    EXPECT_TRUE(SaveFileLibrary::valid_name("slot 2-b_c.json"));
}
