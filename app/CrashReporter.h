#pragma once
// Crash and error reports. While the window plays, a crash (a fatal signal,
// an exception that ends the frame loop or reaches std::terminate) or an
// error written to the log leaves a report folder in the data folder,
// reports/<UTC time>-<scene>/:
//
//   report.txt   what happened, version, scene, seed, frame, and for a crash the stack
//   log.txt      the last 500 lines of the log
//   replay.yaml  the session script of the run up to that frame (from the
//                recorder that records every play): `nightshift run
//                replay.yaml` plays it again to the same point
//
// Settings that are secrets (the ad SDK key, anything named *key, *secret,
// *token, *password) never reach a report: their values are blanked out of
// every line written. Files are made with platform/fs/ReportFiles, so no
// link planted in the data folder is followed.
//
// A crash report is written inside the signal handler with nothing but
// system calls on text that is ready beforehand. The handlers are one per
// process, so the run they report on is process-wide state, set by watch().
// Without a data folder (headless runs of scripts) a crash is told on
// standard error only: the signal, frame, scene and stack.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Engine;
class InputRecorder;
}  // namespace engine

namespace app {

struct ReportedRun {
  engine::Engine* engine = nullptr;
  const engine::InputRecorder* recorder = nullptr;  // null: no replay script in reports
  std::string what_runs;  // "play", or the script a headless run plays
  std::uint64_t seed = 0;
  std::vector<std::string> secrets;  // values blanked out of every report
  // Where play --record writes the recording: a crash writes it there too
  // (as far as it got), through a fresh temporary file renamed into place.
  std::filesystem::path record;
};

class CrashReporter {
 public:
  // Installs the handlers for fatal signals and std::terminate. Reports go
  // to <data_folder>/reports (made when missing); an empty path, or a
  // folder that cannot be used, leaves only the message on standard error.
  // Returns "" or why reports cannot be written.
  static std::string arm(const std::filesystem::path& data_folder);
  // The run that reports describe, from now on.
  static void watch(const ReportedRun& run);
  static void unwatch();

  // Writes a report now (not from a signal handler): `kind` "error" (logged
  // in the frame that last completed) or "crash" (an exception out of the
  // frame that was running), `what` the line or exception. Returns the report's folder, or ""
  // when none could be written (the reason goes to standard error).
  static std::filesystem::path report(const char* kind, const std::string& what);

  // The report a crash left last time (reports/last-crash names it), once:
  // the marker is removed. Empty when there is none.
  static std::filesystem::path take_last_crash();

  // The folder reports go to (empty when none).
  static std::filesystem::path folder();
};

// Values of settings that are secrets, to keep out of reports and logs
// written for others: keys whose last part holds "key", "secret", "token"
// or "password".
bool is_secret_setting(const std::string& key);

}  // namespace app
