/*
 * Checks the typed key-value store through its file: values are set in memory, written by save,
 * and read by a second store built on the same path. Getters return an optional, so a missing key
 * and a key of another type look the same to the caller.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/fs/AtomicFile.h"
#include "platform/prefs/PrefsStore.h"

using namespace platform;

TEST(PrefsStore, ValuesSurviveARestartOnlyAfterSave) {
    TempDir dir;
    const auto path = dir / PrefsStore::file_name;
    {
        PrefsStore prefs(path);
        prefs.set_float("MouseSensitivity", 37.5f);
        prefs.set_int("QualityLevel", 2);
        prefs.set_string("MotionBlur", "True");
        ASSERT_TRUE(prefs.save()) << prefs.last_error();
        // Set after the save and never saved, so the destructor must not write it either.
        prefs.set_int("Unsaved", 1);
    }
    PrefsStore again(path);
    EXPECT_EQ(again.load_error(), "");
    EXPECT_EQ(again.get_float("MouseSensitivity"), 37.5f);
    EXPECT_EQ(again.get_int("QualityLevel"), 2);
    EXPECT_EQ(again.get_string("MotionBlur"), "True");
    EXPECT_FALSE(again.has_key("Unsaved"));
    // Floats are stored in their shortest form, so 0.4 reads back exactly and the file stays readable.
    again.set_float("Sens", 0.4f);
    ASSERT_TRUE(again.save());
    // Widened to double, 0.4f would print as about 0.4000000059604645. The newline in the searched
    // text makes sure no further digits follow the 4.
    EXPECT_NE(read_file(path).text.find("\"float\": 0.4\n"), std::string::npos) << read_file(path).text;
}

TEST(PrefsStore, AbsentKeysAndOtherTypesReadAsAbsent) {
    TempDir dir;
    PrefsStore prefs(dir / PrefsStore::file_name);
    EXPECT_FALSE(prefs.get_float("AudioVolume").has_value());
    prefs.set_int("QualityLevel", 3);
    // An int is not converted to a float on reading.
    EXPECT_FALSE(prefs.get_float("QualityLevel").has_value());
    EXPECT_FALSE(prefs.get_string("QualityLevel").has_value());
    prefs.set_string("QualityLevel", "x");  // a key holds one value: the new type replaces the old
    EXPECT_FALSE(prefs.get_int("QualityLevel").has_value());
    EXPECT_EQ(prefs.get_string("QualityLevel"), "x");
    prefs.delete_key("QualityLevel");
    EXPECT_FALSE(prefs.has_key("QualityLevel"));
}

TEST(PrefsStore, FailedSaveKeepsValuesForTheNextTry) {
    TempDir dir;
    // The folder has content, so a rename of a file onto it cannot succeed, even for root.
    std::filesystem::create_directories(dir / "blocked" / "x");  // a folder where the file should be
    PrefsStore prefs(dir / "blocked");
    prefs.set_int("QualityLevel", 1);
    EXPECT_FALSE(prefs.save());
    EXPECT_NE(prefs.last_error().find("blocked"), std::string::npos);
    EXPECT_EQ(prefs.get_int("QualityLevel"), 1);
    std::filesystem::remove_all(dir / "blocked");
    // No value is set again before this save: the failed one has to leave the change pending.
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(PrefsStore(dir / "blocked").get_int("QualityLevel"), 1);
}
