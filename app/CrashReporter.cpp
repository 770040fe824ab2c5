#include "app/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/script/InputRecorder.h"
#include "platform/fs/AtomicFile.h"
#include "platform/fs/OutputFile.h"
#include "platform/fs/ReportFiles.h"

namespace app {

namespace {

// ---- what the handlers see (set in normal context, read in the handlers) ----
int g_reports_fd = -1;              // <data>/reports, open
std::string g_reports_path;         // its path, for messages
ReportedRun g_run;
std::string g_seed_text;
std::string g_record, g_record_tmp;
std::atomic<engine::Engine*> g_engine{nullptr};
volatile sig_atomic_t g_reporting = 0;  // a report is being written: a second fault only dies
std::terminate_handler g_previous_terminate = nullptr;
bool g_armed = false;

constexpr std::size_t k_log_lines = 500;
constexpr int k_fatal_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// What handled each signal before us (a sanitizer's handler, or the
// default), which handles it again once the report is written.
struct sigaction g_previous[std::size(k_fatal_signals)];

// ---- text without allocation ----
struct Text {
  char buf[512];
  std::size_t n = 0;
  Text& add(const char* s) {
    while (*s && n + 1 < sizeof buf) buf[n++] = *s++;
    buf[n] = '\0';
    return *this;
  }
  Text& add(const std::string& s) { return add(s.c_str()); }
  Text& num(std::uint64_t v, int width = 0) {
    char d[24];
    int k = 0;
    do {
      d[k++] = char('0' + v % 10);
      v /= 10;
    } while (v && k < 23);
    while (k < width) d[k++] = '0';
    while (k > 0 && n + 1 < sizeof buf) buf[n++] = d[--k];
    buf[n] = '\0';
    return *this;
  }
  const char* c_str() const { return buf; }
};

const char* signal_text(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV (segmentation fault)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGFPE: return "SIGFPE (arithmetic fault)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGABRT: return "SIGABRT (aborted)";
    default: return "a fatal signal";
  }
}

// The UTC date and time of `t` as YYYYMMDD-HHMMSS (days to civil dates
// by the usual era arithmetic: gmtime is not safe in a signal handler).
void utc_stamp(std::time_t t, Text& out) {
  const long long secs = static_cast<long long>(t);
  long long days = secs / 86400, rem = secs % 86400;
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long doe = days - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long y = yoe + era * 400;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long d = doy - (153 * mp + 2) / 5 + 1;
  const long long m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2) ++y;
  out.num(std::uint64_t(y), 4).num(std::uint64_t(m), 2).num(std::uint64_t(d), 2).add("-");
  out.num(std::uint64_t(rem / 3600), 2).num(std::uint64_t(rem / 60 % 60), 2).num(std::uint64_t(rem % 60), 2);
}

// Writes `line` with every secret blanked out.
bool write_scrubbed(int fd, const char* p, std::size_t n) {
  std::size_t start = 0, i = 0;
  bool ok = true;
  while (i < n) {
    std::size_t hit = 0;
    for (const std::string& s : g_run.secrets)
      if (!s.empty() && s.size() <= n - i && std::memcmp(p + i, s.data(), s.size()) == 0) {
        hit = s.size();
        break;
      }
    if (!hit) {
      ++i;
      continue;
    }
    ok = ok && platform::write_all(fd, p + start, i - start) && platform::write_all(fd, "[hidden]");
    i += hit;
    start = i;
  }
  return ok && platform::write_all(fd, p + start, n - start);
}
bool write_scrubbed(int fd, const char* s) { return write_scrubbed(fd, s, std::strlen(s)); }

void tell(const char* s) { platform::write_all(STDERR_FILENO, s); }

// The report folder: reports/<stamp>-<scene>, or with -2 .. -9 when taken.
int make_report_folder(engine::Engine* e, Text& name) {
  utc_stamp(std::time(nullptr), name);
  name.add("-");
  const std::string* scene = e ? &e->scene_name() : nullptr;
  if (scene && !scene->empty()) {
    for (char c : *scene) {
      char s[2] = {std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_', '\0'};
      if (name.n < 200) name.add(s);
    }
  } else {
    name.add("run");
  }
  const std::size_t base = name.n;
  for (int i = 1; i <= 9; ++i) {
    if (i > 1) {
      name.n = base;
      name.buf[base] = '\0';
      name.add("-").num(std::uint64_t(i));
    }
    const int fd = platform::make_fresh_folder(g_reports_fd, name.c_str());
    if (fd >= 0) return fd;
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Everything but the replay: report.txt and log.txt. Only system calls.
// `in_frame`: the fault came while a frame ran (its number is one past the
// frames completed); otherwise it came in the last completed frame.
void write_common(int dir, engine::Engine* e, const char* kind, const char* what, bool stack, bool in_frame) {
  int fd = platform::create_report_file(dir, "report.txt");
  if (fd >= 0) {
    platform::write_all(fd, "nightshift ");
    platform::write_all(fd, kind);
    platform::write_all(fd, " report\nwhat: ");
    write_scrubbed(fd, what);
    platform::write_all(fd, "\nversion: ");
    platform::write_all(fd, e ? e->device().version.c_str() : "?");
    platform::write_all(fd, "\nscene: ");
    platform::write_all(fd, e ? e->scene_name().c_str() : "?");
    platform::write_all(fd, "\nseed: ");
    platform::write_all(fd, g_seed_text.c_str());
    Text frame;
    frame.add("\nframe: ").num(e ? e->time().frame + (in_frame ? 1 : 0) : 0);
    frame.add(in_frame ? " (the frame that was running)\nruns: " : " (the frame that logged it)\nruns: ");
    platform::write_all(fd, frame.c_str());
    platform::write_all(fd, g_run.what_runs.c_str());
    platform::write_all(fd, g_run.recorder ? "\nreplay: nightshift run replay.yaml\n" : "\n");
    if (stack) {
      platform::write_all(fd, "stack:\n");
      void* frames[64];
      const int n = backtrace(frames, 64);
      backtrace_symbols_fd(frames, n, fd);
    }
    platform::finish_file(fd);
  }
  fd = platform::create_report_file(dir, "log.txt");
  if (fd >= 0 && e) {
    const auto& lines = e->log().lines();
    const std::size_t from = lines.size() > k_log_lines ? lines.size() - k_log_lines : 0;
    for (std::size_t i = from; i < lines.size(); ++i) {
      write_scrubbed(fd, lines[i].data(), lines[i].size());
      platform::write_all(fd, "\n");
    }
  }
  platform::finish_file(fd);
}

// A crash report from a handler: the replay as the recorder has it ready.
void write_crash_report(const char* what, bool stack) {
  engine::Engine* e = g_engine.load();
  if (e) {
    Text t;
    t.add("nightshift: ").add(what).add(" at frame ").num(e->time().frame + 1).add(", scene \"");
    tell(t.c_str());
    tell(e->scene_name().c_str());
    tell("\", running ");
    tell(g_run.what_runs.c_str());
    tell("\n");
  } else {
    tell("nightshift: ");
    tell(what);
    tell("\n");
  }
  if (g_run.recorder && !g_record.empty()) {
    // The recording the player asked for, as far as it got, written as
    // play writes it at the end: onto a regular file or a free name only.
    int fd = platform::create_output_temp(g_record_tmp.c_str());
    if (fd >= 0) {
      if (!g_run.recorder->write_to(fd)) {
        ::close(fd);
        ::unlink(g_record_tmp.c_str());
      } else if (platform::install_output(fd, g_record_tmp.c_str(), g_record.c_str())) {
        tell("nightshift: the recording so far is in ");
        tell(g_record.c_str());
        tell("\n");
      }
    }
  }
  if (g_reports_fd < 0) {
    // Headless: the stack on standard error.
    void* frames[64];
    const int n = backtrace(frames, 64);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    return;
  }
  Text name;
  const int dir = make_report_folder(e, name);
  if (dir < 0) {
    tell("nightshift: no crash report could be written in ");
    tell(g_reports_path.c_str());
    tell("\n");
    return;
  }
  write_common(dir, e, "crash", what, stack, true);
  if (g_run.recorder) {
    int fd = platform::create_report_file(dir, "replay.yaml");
    if (fd >= 0) {
      g_run.recorder->write_to(fd);
      platform::finish_file(fd);
    }
  }
  ::close(dir);
  // The next start of the game tells the player where this report is.
  ::unlinkat(g_reports_fd, "last-crash", 0);
  int marker = platform::create_report_file(g_reports_fd, "last-crash");
  if (marker >= 0) {
    platform::write_all(marker, name.c_str());
    platform::finish_file(marker);
  }
  tell("nightshift: a crash report is in ");
  tell(g_reports_path.c_str());
  tell("/");
  tell(name.c_str());
  tell("\n");
}

void on_fatal_signal(int sig) {
  if (!g_reporting) {
    g_reporting = 1;
    Text what;
    what.add("fatal signal ").add(signal_text(sig));
    write_crash_report(what.c_str(), true);
  }
  // The handler that was there before takes the signal again (it is held
  // until this one returns; a fault repeats when its instruction does): the
  // process ends as it would have without us (a core file, the exit status,
  // or a sanitizer's own report).
  for (std::size_t i = 0; i < std::size(k_fatal_signals); ++i)
    if (k_fatal_signals[i] == sig) sigaction(sig, &g_previous[i], nullptr);
  ::raise(sig);
}

void on_terminate() {
  if (!g_reporting) {
    g_reporting = 1;
    std::string what = "uncaught exception";
    if (auto ex = std::current_exception()) {
      try {
        std::rethrow_exception(ex);
      } catch (const std::exception& e) {
        what += ": " + std::string(e.what());
      } catch (...) {
      }
    }
    write_crash_report(what.c_str(), true);
  }
  ::signal(SIGABRT, SIG_DFL);
  std::abort();
}

char g_alt_stack[256 * 1024];

}  // namespace

bool is_secret_setting(const std::string& key) {
  std::string last = key.substr(key.rfind('.') == std::string::npos ? 0 : key.rfind('.') + 1);
  std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* word : {"key", "secret", "token", "password"})
    if (last.find(word) != std::string::npos) return true;
  return false;
}

std::string CrashReporter::arm(const std::filesystem::path& data_folder) {
  std::string why;
  if (g_reports_fd >= 0) ::close(g_reports_fd);
  g_reports_fd = -1;
  g_reports_path.clear();
  if (!data_folder.empty()) {
    const int data = ::open(data_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (data >= 0) {
      g_reports_fd = platform::open_report_folder(data, "reports", true);
      ::close(data);
    }
    if (g_reports_fd >= 0) g_reports_path = (data_folder / "reports").string();
    else why = "no reports folder can be used in " + data_folder.string() + " (a link, another user's, or not writable)";
  }
  if (g_armed) return why;
  g_armed = true;
  // Loads what backtrace() needs now, not first inside a handler.
  void* warm[2];
  backtrace(warm, 2);
  // A handler stack, so that a stack overflow is reported too (unless one
  // is set already, as a sanitizer does).
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
    stack_t ss{};
    ss.ss_sp = g_alt_stack;
    ss.ss_size = sizeof g_alt_stack;
    sigaltstack(&ss, nullptr);
  }
  struct sigaction sa {};
  sa.sa_handler = on_fatal_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESETHAND | SA_ONSTACK;
  for (std::size_t i = 0; i < std::size(k_fatal_signals); ++i)
    sigaction(k_fatal_signals[i], &sa, &g_previous[i]);
  g_previous_terminate = std::set_terminate(on_terminate);
  return why;
}

void CrashReporter::watch(const ReportedRun& run) {
  g_engine.store(nullptr);
  g_run = run;
  g_seed_text = std::to_string(run.seed);
  g_record = run.record.string();
  g_record_tmp = g_record.empty() ? std::string() : platform::output_temp_path(run.record);
  g_engine.store(run.engine);
}

void CrashReporter::unwatch() {
  g_engine.store(nullptr);
  g_run.recorder = nullptr;
}

std::filesystem::path CrashReporter::folder() { return g_reports_path; }

std::filesystem::path CrashReporter::report(const char* kind, const std::string& what) {
  engine::Engine* e = g_engine.load();
  if (g_reports_fd < 0) {
    std::fprintf(stderr, "nightshift: no %s report written: no reports folder\n", kind);
    return {};
  }
  Text name;
  const int dir = make_report_folder(e, name);
  if (dir < 0) {
    std::fprintf(stderr, "nightshift: no %s report could be made in %s\n", kind, g_reports_path.c_str());
    return {};
  }
  const bool error = std::strcmp(kind, "error") == 0;
  write_common(dir, e, kind, what.c_str(), false, !error);
  if (g_run.recorder) {
    // An error leaves the game standing: the replay ends with the digest of
    // this frame, so that it shows the game reached the same state.
    const std::string text = g_run.recorder->script_text(error ? e : nullptr);
    int fd = platform::create_report_file(dir, "replay.yaml");
    if (fd >= 0) {
      write_scrubbed(fd, text.data(), text.size());
      platform::finish_file(fd);
    }
  }
  ::close(dir);
  return std::filesystem::path(g_reports_path) / name.c_str();
}

std::filesystem::path CrashReporter::take_last_crash() {
  if (g_reports_fd < 0) return {};
  const std::filesystem::path marker = std::filesystem::path(g_reports_path) / "last-crash";
  platform::ReadResult r = platform::read_file(marker);
  if (!r.ok()) return {};
  ::unlinkat(g_reports_fd, "last-crash", 0);
  std::string name = r.text;
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return {};
  return std::filesystem::path(g_reports_path) / name;
}

}  // namespace app
