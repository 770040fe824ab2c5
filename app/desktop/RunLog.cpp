/*
 * Shifts the logs of earlier runs along and opens a fresh file on construction, then sends each
 * line there and, filtered by level, to the terminal; without a file, the terminal output still
 * works.
 */
#include "app/desktop/RunLog.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace app::desktop {

namespace fs = std::filesystem;

fs::path RunLog::file_of_run(const fs::path& data_folder, int runs_ago) {
  return data_folder / "logs" / (runs_ago == 0 ? std::string("nightshift.log") : "nightshift." + std::to_string(runs_ago) + ".log");
}

RunLog::RunLog(const fs::path& data_folder, bool verbose, std::FILE* terminal) : terminal_(terminal), verbose_(verbose) {
  if (data_folder.empty()) return;
  std::error_code ec;
  fs::create_directories(data_folder / "logs", ec);
  if (ec) {
    error_ = (data_folder / "logs").string() + ": " + ec.message();
    return;
  }
  // The oldest kept run goes; each other moves one along.
  fs::remove(file_of_run(data_folder, k_kept_runs - 1), ec);
  // Going from the oldest down frees each name before it is needed: with five runs kept, .3
  // becomes .4 first and the unnumbered file becomes .1 last.
  for (int i = k_kept_runs - 2; i >= 0; --i)
    if (fs::exists(file_of_run(data_folder, i), ec)) fs::rename(file_of_run(data_folder, i), file_of_run(data_folder, i + 1), ec);
  path_ = file_of_run(data_folder, 0);
  file_ = std::fopen(path_.c_str(), "w");
  if (!file_) {
    error_ = path_.string() + ": " + std::strerror(errno);
    // Keeps file() empty when no log is open.
    path_.clear();
  }
}

RunLog::~RunLog() {
  // The terminal stream is not owned, so it stays open.
  if (file_) std::fclose(file_);
}

void RunLog::write(std::string_view line, engine::Log::Level level) {
  if (file_) {
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);  // a crash keeps every line written before it
  }
  if (terminal_ && (verbose_ || level != engine::Log::Level::Info)) {
    std::fwrite(line.data(), 1, line.size(), terminal_);
    std::fputc('\n', terminal_);
    std::fflush(terminal_);
  }
}

}  // namespace app::desktop
