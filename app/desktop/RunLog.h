#pragma once
// Where a played run's log goes: every line into the log file of the data
// folder (logs/nightshift.log; the runs before it are kept as
// nightshift.1.log, the one before that as nightshift.2.log, ..., the last
// k_kept_runs runs in all), and to the terminal only the warnings and
// errors, or every line when verbose.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace app::desktop {

class RunLog {
 public:
  static constexpr int k_kept_runs = 5;

  // Opens the log file in `data_folder` (none when it is empty), after moving
  // the earlier runs' files along. `terminal` receives what the terminal shows.
  RunLog(const std::filesystem::path& data_folder, bool verbose, std::FILE* terminal = stdout);
  ~RunLog();
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

  void write(std::string_view line, engine::Log::Level level);
  // The file of this run, or empty when there is none.
  const std::filesystem::path& file() const { return path_; }
  // Why the file could not be written ("" when it is).
  const std::string& error() const { return error_; }

  static std::filesystem::path file_of_run(const std::filesystem::path& data_folder, int runs_ago);

 private:
  std::FILE* file_ = nullptr;
  std::FILE* terminal_ = nullptr;
  bool verbose_ = false;
  std::filesystem::path path_;
  std::string error_;
};

}  // namespace app::desktop
