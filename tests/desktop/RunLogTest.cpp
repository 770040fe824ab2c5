// A played run's log: every line in the data folder's log file, the last
// five runs kept, and on the terminal only the warnings and errors unless
// verbose.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/desktop/RunLog.h"

namespace fs = std::filesystem;
using app::desktop::RunLog;
using Level = engine::Log::Level;

namespace {

std::string read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Rewinds first, since the log has left the position at the end of what it wrote; c stays an int
// so that EOF differs from every byte value.
std::string read(std::FILE* f) {
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
  return s;
}

// The process id keeps test processes running at the same time apart, and remove_all clears what
// an earlier process with the same id may have left.
fs::path fresh_folder(const char* name) {
  fs::path d = fs::temp_directory_path() / ("nightshift-runlog-" + std::to_string(getpid()) + "-" + name);
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

TEST(RunLog, EveryLineGoesToTheFileAndTheTerminalShowsWarningsAndErrors) {
  for (bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "verbose" : "quiet");
    const fs::path data = fresh_folder(verbose ? "verbose" : "quiet");
    std::FILE* terminal = std::tmpfile();
    ASSERT_NE(terminal, nullptr);
    {
      RunLog log(data, verbose, terminal);
      ASSERT_EQ(log.error(), "");
      EXPECT_EQ(log.file(), data / "logs" / "nightshift.log");
      log.write("1", Level::Info);
      log.write("warning: no ad front", Level::Warning);
      log.write("error: a reference is missing", Level::Error);
      // Read while the log is still open, so a line held back in a buffer until closing would fail
      // here.
      EXPECT_EQ(read(log.file()), "1\nwarning: no ad front\nerror: a reference is missing\n") << "written at once";
    }
    EXPECT_EQ(read(terminal), verbose ? "1\nwarning: no ad front\nerror: a reference is missing\n"
                                      : "warning: no ad front\nerror: a reference is missing\n");
    std::fclose(terminal);
  }
}

TEST(RunLog, TheLastFiveRunsAreKept) {
  const fs::path data = fresh_folder("rotate");
  // Each pass destroys its log before the next one opens, so every pass counts as a run of its
  // own. With five kept, index 0 is run 7, index 4 is run 7 - 4 = 3, and runs 1 and 2 are gone.
  for (int run = 1; run <= 7; ++run) {
    RunLog log(data, false, nullptr);
    log.write("run " + std::to_string(run), Level::Info);
  }
  EXPECT_EQ(read(RunLog::file_of_run(data, 0)), "run 7\n");
  EXPECT_EQ(read(RunLog::file_of_run(data, 1)), "run 6\n");
  EXPECT_EQ(read(RunLog::file_of_run(data, 4)), "run 3\n");
  EXPECT_FALSE(fs::exists(RunLog::file_of_run(data, 5)));
  // Counting the folder's files also catches an old log left under some other name, which the
  // check of index 5 would miss.
  int files = 0;
  for (const auto& e : fs::directory_iterator(data / "logs")) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, RunLog::k_kept_runs);
}

TEST(RunLog, AFolderThatCannotHoldTheLogSaysWhyAndTheTerminalStillShows) {
  const fs::path data = fresh_folder("blocked");
  // A regular file takes the folder's name, so the folder cannot be created. The temporary stream
  // closes at the end of this statement, before the log is opened.
  std::ofstream(data / "logs") << "a file where the folder would be";
  std::FILE* terminal = std::tmpfile();
  RunLog log(data, false, terminal);
  EXPECT_NE(log.error().find("logs"), std::string::npos) << log.error();
  EXPECT_TRUE(log.file().empty());
  log.write("error: still seen", Level::Error);
  EXPECT_EQ(read(terminal), "error: still seen\n");
  std::fclose(terminal);
}

}  // namespace
