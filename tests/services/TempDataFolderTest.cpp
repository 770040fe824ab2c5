// A session script's temporary data folder does not outlive its run: a
// headless run stopped by SIGINT or SIGTERM removes it and ends by the
// signal; one killed outright (SIGKILL) leaves it, and the next run removes
// it. Each run gets a private TMPDIR, so runs of other tests are not seen.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Starts `nightshift run` of `script` with TMPDIR at `tmp`.
pid_t start_run(const fs::path& tmp, const fs::path& script) {
  std::vector<std::string> env{"TMPDIR=" + tmp.string()};
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("TMPDIR=", 0) != 0) env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::string bin = NIGHTSHIFT_BIN, run = "run", quiet = "--quiet", file = script.string();
  char* argv[] = {bin.data(), run.data(), quiet.data(), file.data(), nullptr};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&fa);
  return rc == 0 ? pid : -1;
}

// The data folders of process `pid` in `tmp`.
int folders_of(const fs::path& tmp, pid_t pid) {
  int n = 0;
  const std::string prefix = "nightshift-data-" + std::to_string(pid) + "-";
  for (auto& e : fs::directory_iterator(tmp)) n += e.path().filename().string().rfind(prefix, 0) == 0;
  return n;
}

bool wait_for_folder(const fs::path& tmp, pid_t pid) {
  for (int i = 0; i < 1000 && folders_of(tmp, pid) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return folders_of(tmp, pid) == 1;
}

class TempDataFolderRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("nightshift-tmpdir-test-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "tmp");
    // A day of game time: the run is still going when it is stopped.
    std::ofstream(dir_ / "long.yaml") << "start: Splash\nsteps:\n  - wait: 86400\n";
    std::ofstream(dir_ / "short.yaml") << "start: Splash\nsteps:\n  - frames: 2\n";
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path tmp() const { return dir_ / "tmp"; }
  fs::path dir_;
};

TEST_F(TempDataFolderRun, AnInterruptedRunRemovesItsDataFolder) {
  for (int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(sig));
    const pid_t pid = start_run(tmp(), dir_ / "long.yaml");
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(wait_for_folder(tmp(), pid)) << "the run made its data folder";
    kill(pid, sig);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "ends by the signal, status " << status;
    EXPECT_EQ(folders_of(tmp(), pid), 0) << "its data folder is gone";
  }
}

TEST_F(TempDataFolderRun, AKilledRunsFolderIsRemovedByTheNextRun) {
  const pid_t killed = start_run(tmp(), dir_ / "long.yaml");
  ASSERT_GT(killed, 0);
  ASSERT_TRUE(wait_for_folder(tmp(), killed));
  kill(killed, SIGKILL);
  int status = 0;
  waitpid(killed, &status, 0);
  ASSERT_EQ(folders_of(tmp(), killed), 1) << "nothing can clean up after SIGKILL";
  const pid_t next = start_run(tmp(), dir_ / "short.yaml");
  ASSERT_GT(next, 0);
  waitpid(next, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(folders_of(tmp(), killed), 0) << "the next run removed it";
  EXPECT_TRUE(fs::is_empty(tmp())) << "and its own";
}

}  // namespace
