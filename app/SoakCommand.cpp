// `nightshift soak`: a restless player (the monkey step) from every scene,
// with several seeds, and the soak's invariants checked after every frame
// (engine/script/Invariants.h): no error logged, every position finite, the
// player within the level, each frame within the budget, no heap growth
// after the first minute. Each run is a session script that carries those
// invariants; a failed run is printed with its scene and seed, and its
// script is written out, so `nightshift run FILE` fails at the same frame.
// The monkey keeps to the scene it soaks unless --leave is given, and the
// frames each scene got are reported.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/Project.h"
#include "engine/core/Engine.h"
#include "engine/script/ScriptArgs.h"
#include "engine/script/ScriptRunner.h"

extern char** environ;

namespace app {

namespace {

constexpr double k_bounds_margin = 50;     // units beyond the level's box
constexpr double k_heap_allowance_mib = 16;  // growth tolerated after the first minute

// A YAML double-quoted scalar.
std::string quoted(const std::string& text) {
  std::string q = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

// The script of one soak run: what the soak runs, and what a failed run's
// replay holds (with the folder of extra scenes, which the soak has loaded).
std::string script_for(const SoakArgs& args, const std::string& scene, int seed, bool with_scenes) {
  std::ostringstream s;
  s.precision(15);
  s << "# A soak run: random input from " << quoted(scene) << ", checked after every frame.\n"
    << "start: " << quoted(scene) << "\nseed: " << seed << "\nstore: fresh\n";
  if (with_scenes && args.scenes) s << "scenes: " << quoted(std::filesystem::absolute(*args.scenes).string()) << "\n";
  s << "invariants: {no_errors: true, finite_positions: true, player_within: " << k_bounds_margin
    << ", frame_budget_ms: " << args.frame_budget_ms << ", heap_growth_mib: " << k_heap_allowance_mib << "}\n"
    << "steps:\n"
    << "  - frames: 1\n  - monkey: {for: " << args.seconds << ", seed: " << seed << (args.leave ? ", leave: true" : "")
    << "}\n";
  return s.str();
}

// What is wrong with the folder for replay scripts, or "": it must be a
// folder we can write in, or a path we can make one at.
std::string failures_folder_problem(const std::filesystem::path& folder) {
  std::filesystem::path p = std::filesystem::absolute(folder);
  for (;;) {
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return p.string() + " is not a folder";
      if (::access(p.c_str(), W_OK | X_OK) != 0) return "cannot write in " + p.string() + ": " + std::strerror(errno);
      return {};
    }
    if ((errno != ENOENT && errno != ENOTDIR) || !p.has_parent_path() || p.parent_path() == p)
      return p.string() + ": " + std::strerror(errno);
    p = p.parent_path();
  }
}

}  // namespace

namespace {

// The last line of every soak, also read back by a parent running --jobs:
// the two forms must agree word for word.
constexpr const char* k_summary = "soak: %d runs over %zu scenes (%d seeds, %.1f s each), %llu frames, %d failed\n";
constexpr const char* k_summary_scan = "soak: %d runs over %zu scenes (%d seeds, %lf s each), %llu frames, %d failed";

std::filesystem::path replay_file(const SoakArgs& args, const std::string& scene, int seed) {
  std::string name = scene;
  for (auto& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return args.failures / (name + "-seed" + std::to_string(seed) + ".yaml");
}

// Writes the replay script of a failed run and prints the failure, with
// the replay's path only once the script is there.
void report_failure(const SoakArgs& args, const std::string& scene, int seed, const std::string& why) {
  std::printf("soak: FAILED %s, seed %d: %s\n", scene.c_str(), seed, why.c_str());
  std::error_code ec;
  std::filesystem::create_directories(args.failures, ec);
  const std::filesystem::path file = replay_file(args, scene, seed);
  const std::string script = script_for(args, scene, seed, /*with_scenes=*/true);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << script;
    out.close();
    if (!ec && out) {
      std::printf("  replay: nightshift run %s\n", file.string().c_str());
      return;
    }
  }
  const std::string reason = ec ? ec.message() : std::string(std::strerror(errno));
  std::printf("  replay: cannot be written to %s (%s); it is:\n", file.string().c_str(), reason.c_str());
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) std::printf("    %s\n", line.c_str());
}

struct Run {
  std::string scene;
  int seed;
};

// The frames the runs from one scene took, and how many of them were
// played in that scene itself (the rest in the scenes it led on to).
struct SceneFrames {
  std::uint64_t frames = 0, in_scene = 0;
};

// Per-scene figures, one line each, also read back by a parent running
// --jobs: the two forms must agree word for word.
constexpr const char* k_scene_line = "soak: scene %s: %llu frames, %llu in the scene\n";
constexpr const char* k_scene_line_scan = "%llu frames, %llu in the scene";

struct Totals {
  std::uint64_t frames = 0;
  int runs = 0, failed = 0;
  std::map<std::string, SceneFrames> scenes;
};

void print_scene_line(const std::string& scene, const SceneFrames& f) {
  std::printf(k_scene_line, quoted(scene).c_str(), static_cast<unsigned long long>(f.frames),
              static_cast<unsigned long long>(f.in_scene));
}

// Reads a line printed by print_scene_line back into `totals`.
bool read_scene_line(const std::string& line, Totals& totals) {
  const std::string lead = "soak: scene \"";
  if (line.rfind(lead, 0) != 0) return false;
  std::string name;
  std::size_t i = lead.size();
  for (; i < line.size() && line[i] != '"'; ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    name += line[i];
  }
  if (line.compare(i, 3, "\": ") != 0) return false;
  unsigned long long frames = 0, in_scene = 0;
  if (std::sscanf(line.c_str() + i + 3, k_scene_line_scan, &frames, &in_scene) != 2) return false;
  SceneFrames& f = totals.scenes[name];
  f.frames += frames;
  f.in_scene += in_scene;
  return true;
}

void soak_one(Project& project, const SoakArgs& args, const Run& run, Totals& totals) {
  SceneFrames& counted = totals.scenes[run.scene];
  auto options = runner_options(project, /*quiet=*/true);
  options.on_frame = [&counted, &run](engine::Engine& e) {
    ++counted.frames;
    if (e.scene_name() == run.scene) ++counted.in_scene;
  };
  engine::ScriptRunner runner(project.registry(), project.content(), project.commands(), options);
  // The run itself has the extra scenes already; the replay names their folder.
  engine::ScriptResult r = runner.run_text(script_for(args, run.scene, run.seed, /*with_scenes=*/false), "soak:" + run.scene);
  ++totals.runs;
  totals.frames += r.frames;
  if (r.exit_code == 0) return;
  ++totals.failed;
  report_failure(args, run.scene, run.seed, r.message);
}

// One child process per run, at most args.jobs at a time: each is this
// executable with the same content and settings, soaking one scene with one
// seed. Separate processes, because the class-wide records and the services
// are one per process. The child's output (stdout and stderr, so a
// sanitizer's report too) is printed when it ends; a child that ends without
// its summary line (a crash, a sanitizer finding) counts as a failed run.
struct Child {
  Run run;
  int out_fd;
};

std::string read_all(int fd) {
  std::string text;
  char buf[4096];
  lseek(fd, 0, SEEK_SET);
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  return text;
}

bool spawn_child(const std::filesystem::path& self, const SoakArgs& args, const Run& run, std::map<pid_t, Child>& running) {
  std::vector<std::string> words{self.string()};
  words.insert(words.end(), args.forward.begin(), args.forward.end());
  std::ostringstream seconds, budget;
  seconds.precision(17);
  seconds << args.seconds;
  budget.precision(17);
  budget << args.frame_budget_ms;
  for (std::string w : {std::string("soak"), std::string("--scene"), run.scene, std::string("--seed"), std::to_string(run.seed),
                        std::string("--seconds"), seconds.str(), std::string("--frame-budget-ms"), budget.str(),
                        std::string("--failures"), args.failures.string()})
    words.push_back(std::move(w));
  if (args.leave) words.push_back("--leave");
  if (args.scenes) {
    words.push_back("--scenes");
    words.push_back(args.scenes->string());
  }
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  std::string name = (std::filesystem::temp_directory_path() / "nightshift-soak-XXXXXX").string();
  int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    std::fprintf(stderr, "soak: cannot create a file for a run's output: %s\n", std::strerror(errno));
    return false;
  }
  unlink(name.c_str());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fd, STDERR_FILENO);
  pid_t pid = 0;
  std::fflush(stdout);
  std::fflush(stderr);
  int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    close(fd);
    std::fprintf(stderr, "soak: cannot start %s: %s\n", self.c_str(), std::strerror(rc));
    return false;
  }
  running.emplace(pid, Child{run, fd});
  return true;
}

// Prints a finished child's output and adds its figures to the totals.
void collect_child(const SoakArgs& args, const Child& child, int status, Totals& totals) {
  const std::string text = read_all(child.out_fd);
  close(child.out_fd);
  std::istringstream lines(text);
  bool summarised = false;
  for (std::string line; std::getline(lines, line);) {
    int runs = 0, failed = 0, seeds = 0;
    std::size_t scenes = 0;
    double secs = 0;
    unsigned long long frames = 0;
    if (std::sscanf(line.c_str(), k_summary_scan, &runs, &scenes, &seeds, &secs, &frames, &failed) == 6) {
      totals.runs += runs;
      totals.failed += failed;
      totals.frames += frames;
      summarised = true;
    } else if (!read_scene_line(line, totals)) {
      std::printf("%s\n", line.c_str());
    }
  }
  const bool clean_exit = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1);
  if (summarised && clean_exit) return;
  ++totals.runs;
  ++totals.failed;
  std::string how = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                        : "exit status " + std::to_string(WEXITSTATUS(status));
  report_failure(args, child.run.scene, child.run.seed, "the run stopped before its end (" + how + "; its output is above)");
}

int soak_in_processes(const SoakArgs& args, const std::vector<Run>& todo, Totals& totals) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) {
    std::fprintf(stderr, "soak --jobs: cannot find this executable (/proc/self/exe)\n");
    return 2;
  }
  std::map<pid_t, Child> running;
  std::size_t next = 0;
  while (next < todo.size() || !running.empty()) {
    while (next < todo.size() && static_cast<int>(running.size()) < args.jobs) {
      if (!spawn_child(self, args, todo[next], running)) {
        // Let the started runs end, then report the runs not started.
        if (running.empty()) return 2;
        break;
      }
      ++next;
    }
    int status = 0;
    pid_t pid = waitpid(-1, &status, 0);
    if (pid < 0) {
      if (errno == EINTR) continue;
      std::fprintf(stderr, "soak --jobs: waiting for the runs failed: %s\n", std::strerror(errno));
      return 2;
    }
    auto it = running.find(pid);
    if (it == running.end()) continue;
    collect_child(args, it->second, status, totals);
    running.erase(it);
    std::fflush(stdout);
  }
  return 0;
}

// What is wrong with the command line, or "". A value that is not a number
// passes a range check (every comparison with it is false), so each is
// checked finite first.
std::string args_problem(const SoakArgs& args) {
  auto number = [](double v) {
    std::ostringstream s;
    s << v;
    return s.str();
  };
  if (!(std::isfinite(args.seconds) && args.seconds >= 0.1 && args.seconds <= engine::k_max_script_seconds))
    return "soak --seconds: expected seconds from 0.1 to 86400, found " + number(args.seconds);
  if (!(std::isfinite(args.frame_budget_ms) && args.frame_budget_ms >= 0.1 && args.frame_budget_ms <= 10000))
    return "soak --frame-budget-ms: expected milliseconds from 0.1 to 10000, found " + number(args.frame_budget_ms);
  std::error_code ec;
  if (args.scenes && !std::filesystem::is_directory(*args.scenes, ec))
    return "soak --scenes " + args.scenes->string() + ": no such folder";
  if (std::string why = failures_folder_problem(args.failures); !why.empty())
    return "soak --failures " + args.failures.string() + ": " + why;
  return {};
}

}  // namespace

int command_soak(Project& project, const SoakArgs& args) {
  if (std::string why = args_problem(args); !why.empty()) {
    std::fprintf(stderr, "nightshift: %s\n", why.c_str());
    return 2;
  }
  if (args.scenes) project.content().load_scenes(*args.scenes);
  if (report_content_errors(project)) return 2;
  std::vector<std::string> scenes;
  if (!args.scene.empty()) {
    if (!project.content().scene(args.scene)) {
      std::fprintf(stderr, "soak: no scene named \"%s\" (nightshift scenes lists them)\n", args.scene.c_str());
      return 2;
    }
    scenes.push_back(args.scene);
  } else {
    scenes = project.content().scene_names();
  }
  std::vector<Run> todo;
  for (const auto& scene : scenes) {
    if (args.seed > 0) {
      todo.push_back({scene, args.seed});
    } else {
      for (int seed = 1; seed <= args.seeds; ++seed) todo.push_back({scene, seed});
    }
  }
  Totals totals;
  if (args.jobs > 1 && todo.size() > 1) {
    if (int rc = soak_in_processes(args, todo, totals); rc != 0) return rc;
  } else {
    for (const auto& run : todo) soak_one(project, args, run, totals);
  }
  const int seeds = args.seed > 0 ? 1 : args.seeds;
  for (const auto& scene : scenes)
    if (auto it = totals.scenes.find(scene); it != totals.scenes.end()) print_scene_line(scene, it->second);
  std::printf(k_summary, totals.runs, scenes.size(), seeds, args.seconds, static_cast<unsigned long long>(totals.frames),
              totals.failed);
  return totals.failed ? 1 : 0;
}

}  // namespace app
