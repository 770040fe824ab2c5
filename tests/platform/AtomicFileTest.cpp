/*
 * Checks reading and atomic writing of whole files in a temporary folder, and the choice of the
 * data folder. Writes and reads report failure in their result, with a text that names the path,
 * while DataFolder::resolve() throws when it finds no folder. The environment is passed in as a
 * function, so the folder tests do not depend on the machine.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "TempDir.h"
#include "platform/fs/AtomicFile.h"
#include "platform/fs/DataFolder.h"

using namespace platform;

TEST(AtomicFile, WritesReplacesAndLeavesNoTemporary) {
    TempDir dir;
    const auto path = dir / "sub" / "doc.json";  // the folder is made on the way
    ASSERT_TRUE(write_file_atomic(path, "first").ok);
    ASSERT_TRUE(write_file_atomic(path, "second, longer").ok);
    ReadResult r = read_file(path);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.text, "second, longer");
    EXPECT_FALSE(std::filesystem::exists(dir / "sub" / "doc.json.tmp"));
}

TEST(AtomicFile, WriteOverAFolderFailsAndKeepsTheFolder) {
    TempDir dir;
    // The inner folder gives the target content, so the check below shows that the failed write
    // removed nothing.
    std::filesystem::create_directories(dir / "doc.json" / "inner");
    WriteResult w = write_file_atomic(dir / "doc.json", "data");
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.error.find("doc.json"), std::string::npos) << w.error;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "doc.json" / "inner"));
    EXPECT_FALSE(std::filesystem::exists(dir / "doc.json.tmp"));
}

TEST(AtomicFile, ReadTellsMissingFromUnreadable) {
    TempDir dir;
    EXPECT_EQ(read_file(dir / "absent").status, ReadStatus::Missing);
    EXPECT_EQ(read_file(dir / "no-folder" / "absent").status, ReadStatus::Missing);
    std::filesystem::create_directory(dir / "folder");
    EXPECT_EQ(read_file(dir / "folder").status, ReadStatus::Unreadable);
    {
        std::ofstream big(dir / "big", std::ios::binary);
        std::string chunk(1 << 20, 'x');
        // The `<=` writes one chunk more than the whole chunks that fit in the limit, so the file
        // is over it by at most 1 MiB.
        for (std::uintmax_t i = 0; i <= max_document_bytes / chunk.size(); ++i) big << chunk;
    }
    ReadResult r = read_file(dir / "big");
    EXPECT_EQ(r.status, ReadStatus::Unreadable);
    EXPECT_NE(r.error.find("larger"), std::string::npos);
}

TEST(AtomicFile, ReadHoldsToTheLimitItIsGivenAndRefusesWhatIsNotAFile) {
    TempDir dir;
    {
        std::ofstream f(dir / "ten", std::ios::binary);
        f << "0123456789";
    }
    EXPECT_TRUE(read_file(dir / "ten", 10).ok());
    // The limit is inclusive: ten bytes pass with 10 and fail with 9. A refused read hands back no
    // partial text.
    ReadResult over = read_file(dir / "ten", 9);
    EXPECT_EQ(over.status, ReadStatus::Unreadable);
    EXPECT_EQ(over.reason, "larger than 9 bytes");
    EXPECT_TRUE(over.text.empty());
    // A pipe with no writer, and links to a device and to a folder: refused
    // at once, never waited on or read without end.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink(dir / "folder", dir / "folder-link");
    for (const char* name : {"pipe", "zero", "folder-link"}) {
        // A limit of 1 GiB keeps size from being the reason for the refusal, so the kind of file
        // must be.
        ReadResult r = read_file(dir / name, 1u << 30);
        EXPECT_EQ(r.status, ReadStatus::Unreadable) << name;
        EXPECT_EQ(r.error, (dir / name).string() + ": not a regular file") << name;
    }
}

TEST(DataFolder, ResolvesOverrideThenXdgThenHome) {
    auto env = [](std::optional<std::string> xdg, std::optional<std::string> home) {
        // Captures by value, because the returned lookup is called after the parameters of env()
        // are gone.
        return [=](const std::string& name) -> std::optional<std::string> {
            if (name == "XDG_DATA_HOME") return xdg;
            if (name == "HOME") return home;
            return std::nullopt;
        };
    };
    // An override is used as it stands; "nightshift" is added only to the folders derived from the
    // environment.
    EXPECT_EQ(DataFolder::resolve("/tmp/x", env("/xdg", "/home/u")).root(), "/tmp/x");
    EXPECT_EQ(DataFolder::resolve("", env("/xdg", "/home/u")).root(), "/xdg/nightshift");
    // A relative XDG_DATA_HOME is not valid and is ignored.
    EXPECT_EQ(DataFolder::resolve("", env("rel", "/home/u")).root(), "/home/u/.local/share/nightshift");
    EXPECT_EQ(DataFolder::resolve("", env(std::nullopt, "/home/u")).root(), "/home/u/.local/share/nightshift");
    EXPECT_THROW(DataFolder::resolve("", env(std::nullopt, std::nullopt)), std::runtime_error);
}
