#pragma once
// Runs the registered benchmarks and prints, after them, each benchmark's
// time as a ratio of its baseline measured in the same run.
//
// Every figure is the median of the repetitions (5 unless the command line
// gives --benchmark_repetitions), taken from the per-repetition times, and
// every ratio divides two such medians: no ratio mixes statistics.
//
// A benchmark named "X/baseline/ARGS" is the baseline of every
// "X/<other>/ARGS"; other pairs are named with bench::ratio().
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With aggregates only on display, the repetitions arrive as their
    // median row; otherwise as the single runs, whose median is taken here.
    for (auto& r : runs) {
      if (r.error_occurred) continue;
      bool median_row = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type != Run::RT_Iteration && !median_row) continue;
      // The name without the run's settings (iterations:, repeats:, ...).
      std::string name = r.run_name.function_name;
      if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
      if (!samples_.count(name) && !medians_.count(name)) order_.push_back(name);
      // Nanoseconds per iteration, whatever unit the benchmark prints in.
      double ns = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
      if (median_row) medians_[name] = {ns, std::size_t(r.repetitions)};
      else samples_[name].push_back(ns);
    }
  }

  // Median nanoseconds per iteration of a benchmark (0 when it did not run).
  double median_ns(const std::string& name) const {
    if (auto m = medians_.find(name); m != medians_.end()) return m->second.first;
    auto it = samples_.find(name);
    if (it == samples_.end() || it->second.empty()) return 0;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
  std::size_t repetitions(const std::string& name) const {
    if (auto m = medians_.find(name); m != medians_.end()) return m->second.second;
    auto it = samples_.find(name);
    return it == samples_.end() ? 0 : it->second.size();
  }

  // One line: a / b of the medians.
  void ratio(const char* what, const std::string& a, const std::string& b) const {
    double ta = median_ns(a), tb = median_ns(b);
    if (ta <= 0 || tb <= 0) return;
    std::printf("  %-62s %8.2fx  (%s vs %s, medians of %zu)\n", what, ta / tb, format(ta).c_str(),
                format(tb).c_str(), repetitions(a));
  }

  void print_baseline_ratios() const {
    for (auto& name : order_) {
      auto parts = split(name);
      if (parts.size() < 2 || parts[1] == "baseline") continue;
      std::string base = parts[0] + "/baseline";
      for (std::size_t i = 2; i < parts.size(); ++i) base += "/" + parts[i];
      if (median_ns(base) > 0) ratio(name.c_str(), name, base);
    }
  }

  static std::string format(double ns) {
    char buf[64];
    if (ns >= 1e6) std::snprintf(buf, sizeof buf, "%.2f ms", ns / 1e6);
    else if (ns >= 1e3) std::snprintf(buf, sizeof buf, "%.1f us", ns / 1e3);
    else std::snprintf(buf, sizeof buf, "%.1f ns", ns);
    return buf;
  }

 private:
  static std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
      if (c == '/') {
        out.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    out.push_back(cur);
    return out;
  }
  std::map<std::string, std::vector<double>> samples_;
  std::map<std::string, std::pair<double, std::size_t>> medians_;  // median rows: ns and repetitions
  std::vector<std::string> order_;
};

// Initialises the benchmark library with 5 repetitions unless the command
// line names its own, interleaved in random order (a baseline and what it
// is compared with see the same drift of a busy machine), and aggregate
// rows only on the console.
inline void initialize(int& argc, char**& argv, std::vector<std::string>& storage, std::vector<char*>& args) {
  bool reps = false, aggregates = false, interleave = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0) reps = true;
    if (std::strncmp(argv[i], "--benchmark_enable_random_interleaving", 38) == 0) interleave = true;
    if (std::strncmp(argv[i], "--benchmark_report_aggregates_only", 34) == 0 ||
        std::strncmp(argv[i], "--benchmark_display_aggregates_only", 35) == 0)
      aggregates = true;
  }
  for (int i = 0; i < argc; ++i) storage.emplace_back(argv[i]);
  if (!reps) storage.emplace_back("--benchmark_repetitions=5");
  if (!aggregates) storage.emplace_back("--benchmark_display_aggregates_only=true");
  if (!interleave) storage.emplace_back("--benchmark_enable_random_interleaving=true");
  for (auto& s : storage) args.push_back(s.data());
  args.push_back(nullptr);
  argc = int(storage.size());
  argv = args.data();
  benchmark::Initialize(&argc, argv);
}

// The body of a benchmark program's main: runs everything, then prints the
// ratios against same-named baselines, then calls `more` with the reporter
// for ratios of its own.
template <class More>
int run_with_ratios(int argc, char** argv, More more) {
  std::vector<std::string> storage;
  std::vector<char*> args;
  initialize(argc, argv, storage, args);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nratios against the baseline of the same run (medians of the repetitions):\n");
  reporter.print_baseline_ratios();
  more(reporter);
  benchmark::Shutdown();
  return 0;
}
inline int run_with_ratios(int argc, char** argv) {
  return run_with_ratios(argc, argv, [](const RatioReporter&) {});
}

}  // namespace bench
