// The window bench (`nightshift --bench SCENE`), run under xvfb-run as a
// developer runs it: the table it prints has a row for the frame time and
// one for each pass the frames ran, every row with a median, 95th and 99th
// percentile and mean in that order; the camera path turns the view a full
// circle; every measured frame's pass times are read back, by glFinish and
// by timer queries read late; bad arguments exit 2 before a window opens.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/desktop/ChildProcess.h"

namespace {

struct Row {
  double median = 0, p95 = 0, p99 = 0, mean = 0;
  int frames = -1;  // the "(N frames)" note, when fewer frames ran the pass
};

// The rows under the table's header, by name.
std::map<std::string, Row> table_of(const std::string& output) {
  std::map<std::string, Row> rows;
  std::istringstream in(output);
  std::string line;
  bool in_table = false;
  while (std::getline(in, line)) {
    if (line.find("median") != std::string::npos && line.find("p95") != std::string::npos) {
      in_table = true;
      continue;
    }
    if (!in_table) continue;
    // "  NAME   1.00   2.00   3.00   1.50   (N frames)": the name runs to the first number.
    std::size_t at = line.find_first_of("0123456789");
    if (at == std::string::npos) continue;
    std::string name = line.substr(0, at);
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    Row r;
    int used = 0;
    if (std::sscanf(line.c_str() + at, "%lf %lf %lf %lf%n", &r.median, &r.p95, &r.p99, &r.mean, &used) != 4) continue;
    std::sscanf(line.c_str() + at + used, " (%d frames)", &r.frames);
    rows[name] = r;
  }
  return rows;
}

tests::Process bench(std::vector<std::string> args) {
  args.insert(args.begin(), NIGHTSHIFT_BIN);
  args.insert(args.begin() + 1, {"--content", CONTENT_DIR});
  return tests::run(args);
}

void expect_ordered(const std::map<std::string, Row>& rows, const std::string& name) {
  auto it = rows.find(name);
  ASSERT_NE(it, rows.end()) << "no row \"" << name << "\"";
  const Row& r = it->second;
  EXPECT_GT(r.median, 0) << name;
  EXPECT_LE(r.median, r.p95) << name;
  EXPECT_LE(r.p95, r.p99) << name;
  EXPECT_EQ(r.frames, -1) << name << ": some frames' times were not read back";
}

TEST(WindowBench, PrintsPercentilesOfTheFramesAndOfEachPassAlongAFullTurn) {
  tests::Process p = bench({"--bench", "SampleScene", "--frames", "60", "--warmup", "5", "--pass-clock", "finish"});
  ASSERT_TRUE(p.exited(0)) << p.output;
  EXPECT_NE(p.output.find("scene \"SampleScene\", 1280x720 window"), std::string::npos) << p.output;
  EXPECT_NE(p.output.find("quality 3 (High)"), std::string::npos) << p.output;
  EXPECT_NE(p.output.find("60 frames measured after 5 warm-up frames"), std::string::npos) << p.output;
  int turned = 0;
  std::size_t at = p.output.find("the view turned ");
  ASSERT_NE(at, std::string::npos) << p.output;
  std::sscanf(p.output.c_str() + at, "the view turned %d degrees", &turned);
  EXPECT_GE(turned, 340) << p.output;
  EXPECT_LE(turned, 370) << p.output;
  auto rows = table_of(p.output);
  for (const char* name : {"frame (swap to swap)", "engine step (CPU)", "scene", "resolve", "UI", "present"})
    expect_ordered(rows, name);
  // The scene's own set-up with an empty settings store runs no effect.
  for (const char* name : {"ambient occlusion", "temporal AA", "motion blur"}) EXPECT_EQ(rows.count(name), 0u) << name;
  // A frame holds its passes.
  EXPECT_GE(rows["frame (swap to swap)"].median, rows["scene"].median);
}

TEST(WindowBench, EveryEffectAtUltraByTimerQueriesReadLate) {
  tests::Process p = bench(
      {"--bench", "game", "--frames", "12", "--warmup", "2", "--quality", "5", "--all-effects", "--pass-clock", "queries"});
  ASSERT_TRUE(p.exited(0)) << p.output;
  EXPECT_NE(p.output.find("quality 5 (Ultra), every effect on"), std::string::npos) << p.output;
  EXPECT_NE(p.output.find("GPU timer queries"), std::string::npos) << p.output;
  auto rows = table_of(p.output);
  for (const char* name : {"frame (swap to swap)", "scene (GPU)", "ambient occlusion (GPU)", "temporal AA (GPU)",
                           "motion blur (GPU)", "resolve (GPU)", "UI (GPU)", "present (GPU)"})
    expect_ordered(rows, name);
}

TEST(WindowBench, BadArgumentsExitTwoWithWhatWasExpected) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--bench", "NoSuchScene"}, "no scene named \"NoSuchScene\""},
      {{"--bench", "SampleScene", "--frames", "0"}, "--frames: expected a count of frames from 1 to 1000000, found 0"},
      {{"--bench", "SampleScene", "--frames", "-4"}, "expected a count of frames from 1 to 1000000, found -4"},
      {{"--bench", "SampleScene", "--frames", "many"}, "--frames"},
      {{"--bench", "SampleScene", "--warmup", "-1"}, "--warmup: expected a count of frames from 0"},
      {{"--bench", "SampleScene", "--quality", "6"}, "--quality: expected a level from 0 to 5, found 6"},
      {{"--bench", "SampleScene", "--pass-clock", "sundial"}, "--pass-clock"},
      {{"--bench", "SampleScene", "play"}, "--bench runs on its own, without play"},
      {{"--frames", "10", "scenes"}, "--frames requires --bench"},
  };
  for (const Case& c : cases) {
    tests::Process p = bench(c.args);
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    EXPECT_TRUE(p.exited(2)) << line << "\n" << p.output;
    EXPECT_NE(p.output.find(c.message), std::string::npos) << line << "\n" << p.output;
    EXPECT_EQ(p.output.find("window bench:"), std::string::npos) << line << ": it ran";
  }
}

}  // namespace
