// `nightshift soak`: a restless player (the monkey step) from every scene,
// with several seeds, and invariants checked after every frame:
//   - no error logged by the game;
//   - every object's world position finite;
//   - the player (tagged "Player") inside the level's bounds: the box of
//     the scene's objects as loaded, grown by a margin;
//   - each frame within the frame budget (wall time of the headless step);
//   - in runs longer than a minute of game time, no heap growth after the
//     first minute beyond a small allowance.
// Each failure is printed with its scene and seed, and the script that
// reproduces it is written out (`nightshift run FILE`).
#include <cstddef>

#include "engine/core/Sanitizers.h"
#if NIGHTSHIFT_ASAN
// The sanitizer runtime's count of bytes allocated and not yet freed (its
// public interface; GCC does not install the header that declares it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/Project.h"
#include "engine/core/Engine.h"
#include "engine/script/ScriptRunner.h"

extern char** environ;

namespace app {

namespace {

constexpr float k_bounds_margin = 50.0f;             // units beyond the objects as loaded
constexpr double k_heap_allowance = 16.0 * 1024 * 1024;  // bytes of growth tolerated after the first minute

struct Box {
  engine::Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  engine::Vec3 hi{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  bool empty() const { return lo.x > hi.x; }
  void add(engine::Vec3 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  bool holds(engine::Vec3 p, float margin) const {
    return p.x >= lo.x - margin && p.y >= lo.y - margin && p.z >= lo.z - margin && p.x <= hi.x + margin &&
           p.y <= hi.y + margin && p.z <= hi.z + margin;
  }
};

bool finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Bytes the program holds on the heap. Under AddressSanitizer the sanitizer's
// allocator serves every allocation and malloc's own figures stay flat, so
// its count is the one to watch.
double heap_in_use() {
#if NIGHTSHIFT_ASAN
  return double(__sanitizer_get_current_allocated_bytes());
#else
  struct mallinfo2 mi = mallinfo2();
  return double(mi.uordblks + mi.hblkhd);
#endif
}

std::string script_for(const std::string& scene, int seed, double seconds, const std::optional<std::filesystem::path>& extra) {
  std::ostringstream s;
  s << "# A soak run: random input from \"" << scene << "\".\n"
    << "start: \"" << scene << "\"\nseed: " << seed << "\nstore: fresh\n";
  if (extra) s << "scenes: \"" << std::filesystem::absolute(*extra).string() << "\"\n";
  s << "steps:\n"
    << "  - frames: 1\n  - monkey: {for: " << seconds << ", seed: " << seed << "}\n";
  return s.str();
}

// Watches one run frame by frame; the first broken invariant is kept.
struct Watch {
  double budget_ms;
  double seconds;
  std::string failure;
  std::uint64_t frames = 0;
  Box bounds;
  std::uint64_t scene_loads = 0;
  std::size_t errors = 0;
  double heap_at_minute = -1;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();

  void take_bounds(engine::Engine& e) {
    bounds = Box{};
    e.for_each_object([&](engine::SceneObject& o) {
      if (finite(o.position())) bounds.add(o.position());
    });
    scene_loads = e.scene_loads();
  }

  void frame(engine::Engine& e) {
    auto now = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(now - last).count();
    last = now;
    ++frames;
    if (!failure.empty()) return;
    std::ostringstream at;
    at << "frame " << e.time().frame << " (" << e.time().clock << " s, scene \"" << e.scene_name() << "\"): ";
    // A frame that loaded a scene takes the new level's bounds and is not
    // held to the budget (loading is measured by the scene-load bench).
    bool loaded = e.scene_loads() != scene_loads;
    if (loaded) take_bounds(e);
    if (e.log().error_count() > errors) {
      for (auto& l : e.log().lines())
        if (l.rfind("error: ", 0) == 0) failure = at.str() + l;
      if (failure.empty()) failure = at.str() + "an error was logged";
      return;
    }
    // The first frames include loading: the budget holds from the second one.
    if (frames > 2 && !loaded && ms > budget_ms) {
      failure = at.str() + "the frame took " + std::to_string(ms) + " ms (budget " + std::to_string(budget_ms) + " ms)";
      return;
    }
    e.for_each_object([&](engine::SceneObject& o) {
      if (failure.empty() && !finite(o.position())) failure = at.str() + o.path() + " has a position that is not finite";
    });
    if (!failure.empty()) return;
    if (engine::SceneObject* p = e.find_with_tag("Player"); p && !bounds.empty() && !bounds.holds(p->position(), k_bounds_margin)) {
      const engine::Vec3 v = p->position();
      failure = at.str() + "the player " + p->path() + " left the level, at [" + std::to_string(v.x) + ", " +
                std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
      return;
    }
    if (seconds > 60) {
      if (heap_at_minute < 0 && e.time().clock >= 60) heap_at_minute = heap_in_use();
      if (heap_at_minute >= 0 && heap_in_use() - heap_at_minute > k_heap_allowance)
        failure = at.str() + "the heap grew by " + std::to_string(int((heap_in_use() - heap_at_minute) / 1024)) +
                  " KiB since the first minute";
    }
  }
};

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

// Writes the replay script of a failed run and prints the failure.
void report_failure(const SoakArgs& args, const std::string& scene, int seed, const std::string& why) {
  std::error_code ec;
  std::filesystem::create_directories(args.failures, ec);
  const std::filesystem::path file = replay_file(args, scene, seed);
  std::ofstream(file) << script_for(scene, seed, args.seconds, args.scenes);
  std::printf("soak: FAILED %s, seed %d: %s\n  replay: nightshift run %s\n", scene.c_str(), seed, why.c_str(),
              file.string().c_str());
}

struct Run {
  std::string scene;
  int seed;
};

struct Totals {
  std::uint64_t frames = 0;
  int runs = 0, failed = 0;
};

void soak_one(Project& project, const SoakArgs& args, const Run& run, Totals& totals) {
  Watch watch{args.frame_budget_ms, args.seconds};
  auto options = runner_options(project, /*quiet=*/true);
  options.after_start = [&watch](engine::Engine& e, engine::ScriptContext&) {
    watch.take_bounds(e);
    watch.errors = e.log().error_count();
    watch.last = std::chrono::steady_clock::now();
  };
  options.on_frame = [&watch](engine::Engine& e) { watch.frame(e); };
  engine::ScriptRunner runner(project.registry(), project.content(), project.commands(), options);
  // The run itself has the extra scenes already; the replay names their folder.
  const std::string script = script_for(run.scene, run.seed, args.seconds, std::nullopt);
  engine::ScriptResult r = runner.run_text(script, "soak:" + run.scene);
  ++totals.runs;
  totals.frames += watch.frames;
  std::string why = watch.failure;
  if (why.empty() && r.exit_code != 0) why = r.message;
  if (why.empty()) return;
  ++totals.failed;
  report_failure(args, run.scene, run.seed, why);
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
    } else {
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

}  // namespace

int command_soak(Project& project, const SoakArgs& args) {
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
  std::printf(k_summary, totals.runs, scenes.size(), seeds, args.seconds, static_cast<unsigned long long>(totals.frames),
              totals.failed);
  return totals.failed ? 1 : 0;
}

}  // namespace app
