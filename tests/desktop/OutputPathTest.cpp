// `screenshot --out` and `play --record` name a file the game writes: a
// device, a FIFO, a folder, a link or a missing folder there is refused
// with exit 2 before any window opens, and left exactly as it was (no
// folder made). No display is needed: the refusal comes first.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/desktop/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

using tests::run;

TEST(OutputPaths, ScreenshotAndRecordingRefuseWhatIsNotARegularFileOrANewName) {
  // Without a display: were anything opened or played, the run would go on.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  struct Target {
    const char* what;
    std::function<bool(const fs::path&)> make;  // false: cannot be made by this user (skipped)
    const char* says;
  };
  const Target targets[] = {
      {"fifo", [](const fs::path& p) { return mkfifo(p.c_str(), 0644) == 0; }, "a FIFO, not a regular file"},
      {"device", [](const fs::path& p) { return mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
       "a device, not a regular file"},
      {"folder", [](const fs::path& p) { return fs::create_directory(p); }, "a folder, not a regular file"},
      {"link", [](const fs::path& p) { return symlink("/dev/null", p.c_str()) == 0; }, "a link, not a regular file"},
      {"missing folder", [](const fs::path&) { return true; }, "does not exist"},
  };
  struct Command {
    const char* name;
    std::vector<std::string> args;  // the path goes last
    const char* option;
  };
  const Command commands[] = {
      {"screenshot", {NIGHTSHIFT_BIN, "screenshot", "--scene", "Splash", "--out"}, "nightshift screenshot --out: "},
      {"play", {NIGHTSHIFT_BIN, "play", "--record"}, "nightshift play --record: "},
  };
  const fs::path dir = fs::temp_directory_path() / ("nightshift-outputs-" + std::to_string(getpid()));
  for (const Command& c : commands)
    for (const Target& t : targets) {
      SCOPED_TRACE(std::string(c.name) + " at a " + t.what);
      fs::remove_all(dir);
      fs::create_directories(dir);
      const bool missing = std::string(t.what) == "missing folder";
      const fs::path target = missing ? dir / "nonexistent" / "dir" / "out" : dir / "out";
      if (!t.make(target)) {
        std::printf("skipped: a %s cannot be made by this user\n", t.what);
        continue;
      }
      struct stat before {};
      lstat(target.c_str(), &before);
      std::vector<std::string> args = c.args;
      args.push_back(target.string());
      tests::Process r = run(args);
      EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 2) << r.output;
      EXPECT_NE(r.output.find(c.option + target.string() + ": "), std::string::npos) << r.output;
      EXPECT_NE(r.output.find(t.says), std::string::npos) << r.output;
      if (missing) {
        EXPECT_FALSE(fs::exists(dir / "nonexistent")) << "no folder is made";
        continue;
      }
      struct stat after {};
      ASSERT_EQ(lstat(target.c_str(), &after), 0);
      EXPECT_EQ(after.st_mode, before.st_mode) << "left as it was";
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_rdev, before.st_rdev);
    }
  fs::remove_all(dir);
}

}  // namespace
