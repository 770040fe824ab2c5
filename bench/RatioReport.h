#pragma once
// Runs the registered benchmarks and prints, after them, each benchmark's
// time as a ratio of its baseline measured in the same run. A benchmark
// named "X/baseline/ARGS" is the baseline of every "X/<other>/ARGS".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (auto& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      times_[r.benchmark_name()] = r.GetAdjustedRealTime();
      order_.push_back(r.benchmark_name());
    }
  }
  void print_ratios() const {
    std::printf("\nratios against the baseline of the same run:\n");
    for (auto& name : order_) {
      auto parts = split(name);
      if (parts.size() < 2 || parts[1] == "baseline") continue;
      std::string base = parts[0] + "/baseline";
      for (std::size_t i = 2; i < parts.size(); ++i) base += "/" + parts[i];
      auto it = times_.find(base);
      if (it == times_.end() || it->second <= 0) continue;
      std::printf("  %-50s %8.2fx  (%.1f vs %.1f ns)\n", name.c_str(), times_.at(name) / it->second, times_.at(name),
                  it->second);
    }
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
  std::map<std::string, double> times_;
  std::vector<std::string> order_;
};

// The body of a benchmark program's main.
inline int run_with_ratios(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_ratios();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
