// Record and replay, crash and error reports, in a real window (run under
// xvfb-run). A test driver plays the first restaurant level with SDL events
// pushed into the window's queue, as a player's keyboard and mouse would
// give them; the recording must replay headless (`nightshift run`) to the
// same state digest, and a replay edited in one frame must fail naming that
// frame. Faults forced through the test triggers (F6 std::terminate, F7
// error, F8 exception, F9 null write) must leave a report whose script
// reproduces them. A chapter level played online, whose connectivity probe
// is answered by a slow server of the test's own, must replay to the same
// digest without the network, and fail at the answer's frame once that
// answer is moved.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Project.h"
#include "app/desktop/Desktop.h"
#include "engine/core/Engine.h"
#include "engine/core/Sanitizers.h"
#include "tests/desktop/ChildProcess.h"
#include "tests/desktop/TestTriggers.h"
#include "tests/platform/LoopbackServer.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

const char* const k_scene = "SampleScene";

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Under a name of this test process, which a death test's child (started
// afresh) takes over from the environment.
fs::path fresh_dir(const std::string& name) {
  if (!std::getenv("NIGHTSHIFT_REPLAY_TEST_ID")) setenv("NIGHTSHIFT_REPLAY_TEST_ID", std::to_string(getpid()).c_str(), 1);
  fs::path d = fs::temp_directory_path() / ("nightshift-replay-" + std::string(std::getenv("NIGHTSHIFT_REPLAY_TEST_ID")) + "-" + name);
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

using tests::Process;
using tests::run;

void push_key(SDL_Scancode sc, bool down) {
  SDL_Event ev{};
  ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  ev.key.keysym.scancode = sc;
  ev.key.keysym.sym = SDL_GetKeyFromScancode(sc);
  SDL_PushEvent(&ev);
}

void push_motion(int dx, int dy) {
  SDL_Event ev{};
  ev.type = SDL_MOUSEMOTION;
  ev.motion.x = 640;
  ev.motion.y = 360;
  ev.motion.xrel = dx;
  ev.motion.yrel = dy;
  SDL_PushEvent(&ev);
}

void push_button(bool down) {
  SDL_Event ev{};
  ev.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  ev.button.button = SDL_BUTTON_LEFT;
  ev.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  ev.button.x = 640;
  ev.button.y = 360;
  SDL_PushEvent(&ev);
}

// What the driver does at each shown frame.
using Events = std::map<std::uint64_t, std::function<void()>>;

// A walk through the restaurant: forward, a look round, a step aside, a
// click, a jump.
Events walk() {
  Events e;
  e[4] = [] { push_key(SDL_SCANCODE_W, true); };
  for (std::uint64_t f = 10; f < 16; ++f) e[f] = [] { push_motion(14, -3); };
  e[22] = [] { push_key(SDL_SCANCODE_W, false); };
  e[24] = [] { push_key(SDL_SCANCODE_D, true); };
  e[30] = [] { push_key(SDL_SCANCODE_D, false); };
  e[32] = [] { push_button(true); };
  e[34] = [] { push_button(false); };
  e[36] = [] { push_key(SDL_SCANCODE_SPACE, true); };
  e[37] = [] { push_key(SDL_SCANCODE_SPACE, false); };
  return e;
}

// Plays the first restaurant level in the window for `shown` frames with the
// driver's events, the data folder at `data`. Returns play's exit code.
// Another level, with settings given as --set gives them: its events are
// keyed by game frame (each pushed before the first shown frame at or past
// it, whatever the drawing's speed), and it ends past game frame `until`.
struct Level {
  std::string scene;
  std::vector<std::pair<std::string, std::string>> settings;
  std::uint64_t until = 0;
};
int play_scripted(const fs::path& data, const fs::path& record, const Events& events, std::uint64_t shown,
                  const Level& level = {k_scene, {}, 0}) {
  setenv("NIGHTSHIFT_DATA_FOLDER", data.c_str(), 1);
  app::Project project(CONTENT_DIR);
  project.add_run_setup(tests::install_test_triggers);
  for (const auto& [key, value] : level.settings) project.set_override(key, value);
  app::PlayArgs args;
  args.scene = level.scene;
  args.language = "English";
  args.record = record;
  app::desktop::PlayHooks hooks;
  auto next = events.begin();
  hooks.before_events = [&](std::uint64_t frame, engine::Engine& e) {
    if (level.until > 0) {
      if (e.time().frame >= level.until) return false;
      for (; next != events.end() && next->first <= e.time().frame; ++next) next->second();
      return true;
    }
    if (frame >= shown) return false;
    if (auto it = events.find(frame); it != events.end()) it->second();
    return true;
  };
  return app::desktop::play(project, args, hooks);
}

// Frames that one step of a recording runs.
int frames_of(const YAML::Node& step) {
  const std::string name = step.begin()->first.Scalar();
  const YAML::Node a = step.begin()->second;
  if (name == "frames") return a.as<int>();
  if (name == "key" || name == "hold") return a.IsMap() && a["frames"] ? a["frames"].as<int>() + 1 : 1;
  if (name == "press" || name == "release" || name == "ad") return 1;
  if (name == "input") return a["frames"] ? a["frames"].as<int>() : 1;
  return 0;  // pointer, axis, screen, expect: between frames
}

// The report folder a run left in `data` (the only one), or empty.
fs::path only_report(const fs::path& data) {
  fs::path found;
  int n = 0;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(data / "reports", ec))
    if (e.is_directory()) {
      found = e.path();
      ++n;
    }
  return n == 1 ? found : fs::path();
}

std::string report_field(const std::string& report, const std::string& name) {
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(name + ": ", 0) == 0) return line.substr(name.size() + 2);
  return {};
}

TEST(Replay, RecordedWindowSessionReplaysHeadlessToTheSameDigest) {
  const fs::path dir = fresh_dir("record");
  const fs::path data = dir / "data", rec = dir / "walk.yaml";
  fs::create_directories(data);
  // Stored settings at the start travel with the recording.
  std::ofstream(data / "prefs.json") << R"({"ShowFps": {"string": "True"}})";
  ASSERT_EQ(play_scripted(data, rec, walk(), 44), 0);
  const std::string text = read(rec);
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.find("start: \"SampleScene\""), std::string::npos);
  EXPECT_NE(text.find("prefs.json"), std::string::npos) << "the stored settings of the start";
  EXPECT_NE(text.find("press: [W]"), std::string::npos) << text.substr(0, 2000);
  EXPECT_NE(text.find("expect: {state_digest: "), std::string::npos);

  Process same = run({NIGHTSHIFT_BIN, "run", "--quiet", rec.string()});
  EXPECT_TRUE(same.exited(0)) << same.output;
  EXPECT_NE(same.output.find("every expectation held"), std::string::npos) << same.output;

  // One frame edited: the step that presses W walks at half speed. The
  // replay must fail at the frame of that step, and say so.
  YAML::Node doc = YAML::Load(text);
  std::uint64_t frame = 0;
  int edit_line = -1;
  for (auto step : doc["steps"]) {
    const YAML::Node a = step.begin()->second;
    if (step.begin()->first.Scalar() == "input" && a["press"] && a["press"][0].Scalar() == "W") {
      edit_line = step.Mark().line;
      break;
    }
    frame += std::uint64_t(frames_of(step));
  }
  ASSERT_GE(edit_line, 0) << "no step presses W";
  std::istringstream lines(text);
  std::string edited, line;
  for (int i = 0; std::getline(lines, line); ++i) {
    if (i == edit_line) {
      const auto at = line.find("\"Vertical\": 1");
      ASSERT_NE(at, std::string::npos) << line;
      line.replace(at, 13, "\"Vertical\": 0.5");
    }
    edited += line + "\n";
  }
  const fs::path drifted = dir / "walk-edited.yaml";
  std::ofstream(drifted) << edited;
  Process drift = run({NIGHTSHIFT_BIN, "run", "--quiet", drifted.string()});
  EXPECT_TRUE(drift.exited(1)) << drift.output;
  EXPECT_NE(drift.output.find("the replay drifts at frame " + std::to_string(frame + 1) + " "), std::string::npos)
      << "expected the drift at frame " << frame + 1 << ": " << drift.output;
  fs::remove_all(dir);
}

// The line of the one `web:` step that answers a request, and the frame
// that answer arrives in (the frame after the steps before it).
struct WebStep {
  int line = -1;
  std::uint64_t frame = 0;
  std::string text;
};
WebStep web_answer(const std::string& recording) {
  WebStep w;
  std::uint64_t frames = 0;
  for (auto step : YAML::Load(recording)["steps"]) {
    const YAML::Node a = step.begin()->second;
    if (step.begin()->first.Scalar() == "web" && !a["waiting"]) {
      EXPECT_EQ(w.line, -1) << "one answer only";
      w.line = step.Mark().line;
      w.frame = frames + 1;
      w.text = YAML::Dump(step);
    }
    frames += std::uint64_t(frames_of(step));
  }
  return w;
}

TEST(Replay, AChapterLevelPlayedOnlineReplaysWithoutTheNetwork) {
  const fs::path dir = fresh_dir("online");
  const fs::path data = dir / "data", rec = dir / "online.yaml";
  fs::create_directories(data);
  std::string text;
  {
    // The server closes the connection without a word once game frame 30
    // has begun: the probe's answer, a network error, comes at least
    // thirty frames after it went, however slowly the frames are drawn,
    // where an offline device has its answer in the frame after the probe
    // (frame 2).
    tests::LoopbackServer server("");
    server.hold_answers();
    // The player walks once the answer is in (game frames: the window steps
    // them as real time goes, a second is 60 of them).
    Events e;
    e[30] = [&server] { server.release(); };
    e[60] = [] { push_key(SDL_SCANCODE_W, true); };
    e[80] = [] { push_key(SDL_SCANCODE_W, false); };
    ASSERT_EQ(play_scripted(data, rec, e, 0, {"game", {{"probe.url", server.url()}}, 120}), 0);
    EXPECT_EQ(server.connections(), 1) << "the probe went out to the network";
    text = read(rec);
  }
  ASSERT_NE(text.find("web: replay"), std::string::npos) << text.substr(0, 1500);
  const WebStep answer = web_answer(text);
  ASSERT_GE(answer.line, 0) << text;
  EXPECT_NE(answer.text.find("request: 1"), std::string::npos) << answer.text;
  EXPECT_NE(answer.text.find("error:"), std::string::npos) << answer.text;
  EXPECT_GT(answer.frame, 5u) << "the answer came at once: " << answer.text;

  // No server any more: the replay takes the answer from the recording.
  Process same = run({NIGHTSHIFT_BIN, "run", "--quiet", rec.string()});
  EXPECT_TRUE(same.exited(0)) << same.output;
  EXPECT_NE(same.output.find("every expectation held"), std::string::npos) << same.output;

  // The answer one frame later: the step after it runs frames with no
  // input; one of them goes before the answer. The replay must fail at the
  // frame the answer had.
  std::istringstream lines(text);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  ASSERT_LT(std::size_t(answer.line + 1), all.size());
  const std::string next = all[std::size_t(answer.line + 1)];
  const std::string prefix = "  - frames: ";
  ASSERT_EQ(next.rfind(prefix, 0), 0u) << "after the answer: " << next;
  const int quiet = std::stoi(next.substr(prefix.size()));
  ASSERT_GE(quiet, 2) << next;
  const std::string web_line = all[std::size_t(answer.line)];
  all[std::size_t(answer.line)] = prefix + "1";
  all[std::size_t(answer.line + 1)] = web_line + "\n" + prefix + std::to_string(quiet - 1);
  std::string edited;
  for (const auto& line : all) edited += line + "\n";
  const fs::path moved = dir / "online-moved.yaml";
  std::ofstream(moved) << edited;
  Process drift = run({NIGHTSHIFT_BIN, "run", "--quiet", moved.string()});
  EXPECT_TRUE(drift.exited(1)) << drift.output;
  EXPECT_NE(drift.output.find("the replay drifts at frame " + std::to_string(answer.frame) + " "), std::string::npos)
      << "expected the drift at frame " << answer.frame << ": " << drift.output;
  fs::remove_all(dir);
}

// A crash forced by `key` kills the played session with `sig`; its report
// names it as `what`, and its script crashes the same way at the same frame.
// (One death test a test: a death test's child runs its test from the top.)
struct Crash {
  const char* name;
  SDL_Scancode key;
  int sig;
  const char* what;
};

// The crash handler hands a fatal signal back to the handler that was there
// before: the default one, which ends the game by the signal, or, in an
// AddressSanitizer build, the sanitizer's, which reports a SIGSEGV and exits 1.
bool ended_by(int sig, int status) {
  if (WIFSIGNALED(status) && WTERMSIG(status) == sig) return true;
  return NIGHTSHIFT_ASAN && sig == SIGSEGV && WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

void check_crash(const Crash& c) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  {
    const fs::path dir = fresh_dir(std::string("crash-") + c.name);
    const fs::path data = dir / "data";
    Events e = walk();
    e[40] = [&c] { push_key(c.key, true); };
    const fs::path record = dir / "asked.yaml";
    EXPECT_EXIT(play_scripted(data, record, e, 60), [&c](int status) { return ended_by(c.sig, status); },
                "a crash report is in");

    const fs::path report = only_report(data);
    ASSERT_FALSE(report.empty()) << "one report folder in " << (data / "reports");
    EXPECT_NE(report.filename().string().find("-SampleScene"), std::string::npos) << report;
    const std::string info = read(report / "report.txt");
    EXPECT_EQ(report_field(info, "what"), c.what) << info;
    EXPECT_EQ(report_field(info, "scene"), k_scene);
    EXPECT_EQ(report_field(info, "version"), "1.0");
    EXPECT_FALSE(report_field(info, "seed").empty());
    const std::size_t stack = info.find("stack:\n");
    ASSERT_NE(stack, std::string::npos) << info;
    EXPECT_GT(info.size() - stack, 40u) << "the stack has frames";
    EXPECT_FALSE(read(report / "log.txt").empty());
    EXPECT_EQ(read(data / "reports" / "last-crash"), report.filename().string()) << "the next start names it";
    EXPECT_EQ(read(record), read(report / "replay.yaml")) << "--record gets the recording as far as it got";

    // The report's script crashes the same way, at the same frame.
    const std::string frame = report_field(info, "frame");
    const std::string at = frame.substr(0, frame.find(' '));
    ASSERT_FALSE(at.empty());
    Process again = run({CRASHTEST_BIN, "run", "--quiet", (report / "replay.yaml").string()});
    EXPECT_TRUE(ended_by(c.sig, again.status)) << again.output;
    EXPECT_NE(again.output.find(std::string(c.what) + " at frame " + at + ", scene \"SampleScene\""), std::string::npos)
        << "expected frame " << at << ": " << again.output;
    fs::remove_all(dir);
  }
}

TEST(CrashReport, AFatalSignalLeavesAReportWhoseScriptCrashesAtTheSameFrame) {
  check_crash({"signal", SDL_SCANCODE_F9, SIGSEGV, "fatal signal SIGSEGV (segmentation fault)"});
}

TEST(CrashReport, AnExceptionIntoTerminateLeavesAReportWhoseScriptCrashesAtTheSameFrame) {
  check_crash({"terminate", SDL_SCANCODE_F6, SIGABRT, "uncaught exception: test trigger: an exception into std::terminate"});
}

// A script watched in the window (as the window walkthroughs run) that
// crashes leaves a report in the configured data folder, whose place
// standard error gives; the script itself is what replays it.
TEST(CrashReport, AFatalSignalInAWatchedScriptLeavesAReport) {
  const fs::path dir = fresh_dir("watched");
  const fs::path data = dir / "data", script = dir / "crash.yaml";
  std::ofstream(script) << "start: SampleScene\nsteps:\n  - frames: 30\n  - key: {press: F9}\n  - frames: 5\n";
  setenv("NIGHTSHIFT_DATA_FOLDER", data.c_str(), 1);
  Process p = run({CRASHTEST_BIN, "run", "--window", "--quiet", script.string()});
  EXPECT_TRUE(ended_by(SIGSEGV, p.status)) << p.output;
  EXPECT_NE(p.output.find("nightshift: fatal signal SIGSEGV (segmentation fault) at frame 31, scene \"SampleScene\""),
            std::string::npos)
      << p.output;
  const fs::path report = only_report(data);
  ASSERT_FALSE(report.empty()) << p.output;
  EXPECT_NE(p.output.find("a crash report is in " + report.string()), std::string::npos) << p.output;
  const std::string info = read(report / "report.txt");
  EXPECT_EQ(report_field(info, "what"), "fatal signal SIGSEGV (segmentation fault)") << info;
  EXPECT_EQ(report_field(info, "runs"), script.string() + " (watched in the window)") << info;
  EXPECT_EQ(report_field(info, "frame"), "31 (the frame that was running)") << info;
  EXPECT_NE(info.find("stack:\n"), std::string::npos) << info;
  EXPECT_FALSE(read(report / "log.txt").empty());
  fs::remove_all(dir);
}

// An error in the log, and an exception out of the frame: the game reports
// them, and the report's script gives the same error again.
TEST(CrashReport, ErrorsAndExceptionsLeaveReportsThatReproduce) {
  struct Case {
    const char* name;
    SDL_Scancode key;
    int play_exit;
    const char* what;    // the report's what:
    const char* replay;  // what the replay's run says
    int replay_exit;
  };
  const Case cases[] = {
      {"error", SDL_SCANCODE_F7, 0, "error: test trigger: an error in the frame (key [hidden])",
       "the run reported errors; the first: error: test trigger: an error in the frame", 2},
      {"exception", SDL_SCANCODE_F8, 2, "uncaught exception: test trigger: an exception out of the frame",
       "nightshift: test trigger: an exception out of the frame", 2},
  };
  const std::string key = read(fs::path(CONTENT_DIR) / "config" / "settings.yaml");
  const std::string secret = "placeholder-sdk-key-";
  ASSERT_NE(key.find(secret), std::string::npos) << "the settings' ad SDK key, which reports must not hold";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = fresh_dir(c.name);
    const fs::path data = dir / "data";
    Events e = walk();
    e[40] = [&c] { push_key(c.key, true); };
    e[42] = [&c] { push_key(c.key, false); };
    EXPECT_EQ(play_scripted(data, {}, e, 50), c.play_exit);
    const fs::path report = only_report(data);
    ASSERT_FALSE(report.empty());
    const std::string info = read(report / "report.txt"), log = read(report / "log.txt");
    EXPECT_EQ(report_field(info, "what"), c.what) << info;
    // The replay runs up to the reported frame: the one that logged the
    // error, or the one the exception came out of.
    std::uint64_t frames = 0;
    for (auto step : YAML::LoadFile((report / "replay.yaml").string())["steps"]) frames += std::uint64_t(frames_of(step));
    const std::string frame = report_field(info, "frame");
    EXPECT_EQ(frame.substr(0, frame.find(' ')), std::to_string(frames)) << info;
    for (const char* f : {"report.txt", "log.txt", "replay.yaml"})
      EXPECT_EQ(read(report / f).find(secret), std::string::npos) << f << " holds the SDK key";
    Process again = run({CRASHTEST_BIN, "run", "--quiet", (report / "replay.yaml").string()});
    EXPECT_TRUE(again.exited(c.replay_exit)) << again.output;
    EXPECT_NE(again.output.find(c.replay), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("expectation failed"), std::string::npos) << again.output;
    fs::remove_all(dir);
  }
}

// The recording in a report holds the web answers up to its frame: an error
// logged in a chapter level played online replays to the same error, with
// the probe's answer in its frame and no network.
TEST(CrashReport, AnErrorReportOfAnOnlineChapterLevelCarriesTheWebAnswers) {
  const fs::path dir = fresh_dir("online-error");
  const fs::path data = dir / "data";
  {
    // Closes the connection without a word once game frame 30 has begun.
    tests::LoopbackServer server("");
    server.hold_answers();
    Events e;
    e[30] = [&server] { server.release(); };
    e[60] = [] { push_key(SDL_SCANCODE_F7, true); };
    e[64] = [] { push_key(SDL_SCANCODE_F7, false); };
    ASSERT_EQ(play_scripted(data, {}, e, 0, {"game", {{"probe.url", server.url()}}, 80}), 0);
  }
  const fs::path report = only_report(data);
  ASSERT_FALSE(report.empty());
  const std::string replay = read(report / "replay.yaml");
  EXPECT_NE(replay.find("web: replay"), std::string::npos) << replay.substr(0, 1500);
  const WebStep answer = web_answer(replay);
  ASSERT_GE(answer.line, 0) << replay.substr(0, 1500);
  EXPECT_GT(answer.frame, 5u) << answer.text;
  Process again = run({CRASHTEST_BIN, "run", "--quiet", (report / "replay.yaml").string()});
  EXPECT_TRUE(again.exited(2)) << again.output;
  EXPECT_NE(again.output.find("the run reported errors; the first: error: test trigger: an error in the frame"),
            std::string::npos)
      << again.output;
  EXPECT_EQ(again.output.find("expectation failed"), std::string::npos) << again.output;
  EXPECT_EQ(again.output.find("drifts"), std::string::npos) << again.output;
  fs::remove_all(dir);
}

TEST(CrashReport, APlantedLinkAtTheReportsFolderIsNotFollowed) {
  const fs::path dir = fresh_dir("link");
  const fs::path data = dir / "data", elsewhere = dir / "elsewhere";
  fs::create_directories(data);
  fs::create_directories(elsewhere);
  fs::create_directory_symlink(elsewhere, data / "reports");
  Events e;
  e[5] = [] { push_key(SDL_SCANCODE_F7, true); };
  EXPECT_EQ(play_scripted(data, {}, e, 10), 0);
  EXPECT_TRUE(fs::is_empty(elsewhere)) << "a report went through the link";
  EXPECT_TRUE(fs::is_symlink(data / "reports"));
  fs::remove_all(dir);
}

}  // namespace
