// Files a person names for the game to write: written onto a free name or
// over a regular file only; a device, a FIFO, a folder, a link or a missing
// folder is refused, left exactly as it was, and no temporary file stays.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fs/OutputFile.h"
#include "tests/platform/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Nothing but `keep` in the folder: no temporary file was left behind.
void only(const TempDir& dir, std::vector<std::string> keep) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::sort(keep.begin(), keep.end());
    EXPECT_EQ(names, keep);
}

TEST(OutputFile, WritesOntoAFreeNameAndOverARegularFile) {
    TempDir dir;
    const fs::path fresh = dir / "new.yaml";
    EXPECT_EQ(platform::check_output_path(fresh), "");
    ASSERT_TRUE(platform::write_output_file(fresh, "steps: []\n").ok);
    EXPECT_EQ(read(fresh), "steps: []\n");

    const fs::path old = dir / "old.png";
    std::ofstream(old) << "an older picture, longer than the new one";
    platform::WriteResult w = platform::write_output_file(old, "new");
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(read(old), "new");
    only(dir, {"new.yaml", "old.png"});
}

TEST(OutputFile, RefusesWhatIsNotARegularFileAndLeavesItAsItWas) {
    struct Case {
        const char* name;
        std::function<bool(const fs::path&)> make;  // false: cannot be made here (skipped)
        const char* says;
        mode_t type;  // what must still be there, by lstat
    };
    const Case cases[] = {
        {"fifo", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, "a FIFO, not a regular file", S_IFIFO},
        // A character device like /dev/null: only root may make one.
        {"device", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         "a device, not a regular file", S_IFCHR},
        {"folder", [](const fs::path& p) { return fs::create_directory(p); }, "a folder, not a regular file", S_IFDIR},
        {"link to a file", [](const fs::path& p) { std::ofstream(p.string() + "-target") << "kept";
                                                   return ::symlink((p.string() + "-target").c_str(), p.c_str()) == 0; },
         "a link, not a regular file", S_IFLNK},
        {"link to a fifo", [](const fs::path& p) { return ::mkfifo((p.string() + "-target").c_str(), 0644) == 0 &&
                                                          ::symlink((p.string() + "-target").c_str(), p.c_str()) == 0; },
         "a link, not a regular file", S_IFLNK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path target = dir / "out";
        if (!c.make(target)) {
            std::printf("skipped: %s cannot be made by this user\n", c.name);
            continue;
        }
        const std::string why = platform::check_output_path(target);
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        EXPECT_NE(why.find(target.string()), std::string::npos) << why;
        platform::WriteResult w = platform::write_output_file(target, "PNG bytes");
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(w.error, why);
        struct stat st {};
        ASSERT_EQ(::lstat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.type) << "still what it was";
        if (fs::is_regular_file(dir / "out-target")) {
            EXPECT_EQ(read(dir / "out-target"), "kept") << "a link's target is not written";
        }
        for (auto& e : fs::directory_iterator(dir.path()))
            EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << "left behind: " << e.path();
    }
}

TEST(OutputFile, RefusesAMissingFolderAndMakesNone) {
    TempDir dir;
    const fs::path target = dir / "missing" / "deeper" / "rec.yaml";
    const std::string why = platform::check_output_path(target);
    EXPECT_NE(why.find("the folder " + (dir / "missing" / "deeper").string() + " does not exist"), std::string::npos) << why;
    EXPECT_FALSE(platform::write_output_file(target, "steps: []\n").ok);
    EXPECT_FALSE(fs::exists(dir / "missing"));
    std::ofstream(dir / "file") << "x";
    EXPECT_NE(platform::check_output_path(dir / "file" / "rec.yaml").find("is not a folder"), std::string::npos);
}

// Written as a crash writes it: a fresh temporary (never one that is there
// already), moved onto the name only while nothing else has taken it.
TEST(OutputFile, InstallNeverReplacesWhatAppearedMeanwhile) {
    TempDir dir;
    const fs::path target = dir / "rec.yaml";
    const std::string temp = platform::output_temp_path(target);
    EXPECT_EQ(temp, target.string() + "." + std::to_string(::getpid()) + ".tmp");
    int fd = platform::create_output_temp(temp.c_str());
    ASSERT_GE(fd, 0);
    EXPECT_EQ(platform::create_output_temp(temp.c_str()), -1) << "an existing temporary is never reused";
    ASSERT_EQ(::write(fd, "late", 4), 4);
    ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);  // taken while the file was written
    EXPECT_FALSE(platform::install_output(fd, temp.c_str(), target.c_str()));
    EXPECT_TRUE(fs::is_fifo(target));
    EXPECT_FALSE(fs::exists(temp));
}

}  // namespace
