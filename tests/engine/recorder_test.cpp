// The input recorder: every kind of frame the touch-input layer can sample
// (presses, releases, taps, a tap held again, a key let go and held again,
// axes, mouse deltas, the pointer, touches, a resized screen) comes back
// exactly when the recording is replayed, from the script as written at the
// end and as a crash handler writes it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/script/InputRecorder.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/StateDigest.h"

namespace {

using engine::Input;
using engine::Key;

// Everything a frame sampled, as text.
std::string sampled(engine::Engine& e) {
  const Input& in = e.input();
  std::string s;
  for (int k = 1; k < engine::k_key_count; ++k) {
    const Key key = Key(k);
    if (in.key(key) || in.key_pressed(key) || in.key_released(key))
      s += std::string(engine::key_name(key)) + (in.key(key) ? "h" : "") + (in.key_pressed(key) ? "p" : "") +
           (in.key_released(key) ? "r" : "") + " ";
  }
  char b[160];
  for (const engine::AxisSpec& axis : engine::k_axes) {
    std::snprintf(b, sizeof b, "%.9g ", double(in.axis(axis.name)));
    s += b;
  }
  std::snprintf(b, sizeof b, "@%.9g,%.9g ", double(in.pointer_position().x), double(in.pointer_position().y));
  s += b;
  for (auto& t : in.touches()) {
    std::snprintf(b, sizeof b, "t%d:%g,%g,%g,%g,%d ", t.id, double(t.position.x), double(t.position.y),
                  double(t.delta.x), double(t.delta.y), int(t.phase));
    s += b;
  }
  s += std::to_string(e.device().screen_width) + "x" + std::to_string(e.device().screen_height);
  return s;
}

struct Frame {
  std::function<void(engine::Engine&)> input;  // before the frame (may be empty)
  int repeat = 1;                              // then this many frames
};

TEST(InputRecorder, EveryKindOfFrameReplaysExactly) {
  TestWorld w;
  w.scene(R"(
scene: Room
objects:
  - name: Lamp
    components: [{behaviour: Recorder, fields: {id: lamp}}]
)");
  engine::InputRecorder recorder;
  // What the inspector does between frames, and its step for the recording.
  auto edit = [&recorder](engine::Engine& e) {
    Recorder::Created = 41;
    recorder.note_between_frames("set: {static: \"Recorder.Created\", value: 41}");
    e.find("Lamp")->get<Recorder>()->delay = 0.25f;
    recorder.note_between_frames("set: {component: \"Recorder\", object: \"Lamp\", field: \"delay\", value: 0.25}");
    recorder.note_between_frames("# not replayed: the inspector set a colour");
  };
  const std::vector<Frame> frames = {
      {nullptr, 3},
      {[](engine::Engine& e) { e.input().press(Key::W); e.input().set_axis("Vertical", 1); }, 1},
      {nullptr, 5},
      {[](engine::Engine& e) { e.input().release(Key::W); e.input().set_axis("Vertical", 0); }, 1},
      {[](engine::Engine& e) { e.input().press(Key::LeftShift); }, 4},   // folds with its release into a hold
      {[](engine::Engine& e) { e.input().release(Key::LeftShift); }, 2},
      {[](engine::Engine& e) { e.input().set_pointer_position({100.5f, 200.25f}); e.input().press(Key::Mouse0); }, 3},
      {[](engine::Engine& e) { e.input().release(Key::Mouse0); }, 1},
      {[](engine::Engine& e) { e.input().tap(Key::Space); }, 1},
      {[](engine::Engine& e) { e.input().tap(Key::E); e.input().press(Key::E); }, 2},       // tapped, then held
      {[](engine::Engine& e) { e.input().release(Key::E); e.input().press(Key::E); }, 1},   // let go, held again
      {[](engine::Engine& e) { e.input().release(Key::E); }, 1},
      {[](engine::Engine& e) { e.input().add_axis_delta("Mouse X", 0.35f); e.input().add_axis_delta("Mouse Y", -0.1f); }, 1},
      {[](engine::Engine& e) { e.input().add_axis_delta("Mouse X", 0.7f); }, 1},
      {[](engine::Engine& e) { e.input().set_axis("Horizontal", -0.3333333f); }, 6},
      {[](engine::Engine& e) { e.input().set_pointer_position({1.f / 3.f, 7.f}); }, 2},
      {[](engine::Engine& e) {
         e.input().set_touches({engine::Touch{1, {10, 20}, {0, 0}, engine::Touch::Phase::Began}});
       }, 1},
      {[](engine::Engine& e) {
         e.input().set_touches({engine::Touch{1, {12, 21}, {2, 1}, engine::Touch::Phase::Moved}});
         e.input().press(Key::T);
       }, 1},
      {[](engine::Engine& e) { e.device().screen_width = 800; e.device().screen_height = 600; }, 2},
      {[](engine::Engine& e) { e.input().release(Key::T); e.input().set_axis("Horizontal", 0); }, 4},
      {edit, 2},
      {[](engine::Engine& e) { e.input().press(Key::Q); }, 1},
      {[&recorder](engine::Engine& e) {
         e.find("Lamp")->set_active(false);
         recorder.note_between_frames("activate: {\"Lamp\": false}");
       }, 0},  // an edit after the last frame
  };

  std::vector<std::string> played;
  engine::Engine& e = w.start("Room", 9);
  engine::RecordingStart start;
  start.scene = "Room";
  start.seed = 9;
  recorder.start(e, start);
  e.add_system(std::make_unique<engine::RecordingSystem>(recorder));
  for (const Frame& f : frames) {
    if (f.input) f.input(e);
    for (int i = 0; i < f.repeat; ++i) {
      e.step(start.step);
      recorder.frame_ended(e);
      played.push_back(sampled(e));
    }
  }
  // Steps after the last frame (as a request still in flight gives): the
  // later list replaces the earlier.
  recorder.set_trailing_steps({"log: \"replaced\""});
  recorder.set_trailing_steps({"log: \"after the last frame\""});
  const std::string script = recorder.script_text(&e);
  EXPECT_EQ(script.find("replaced"), std::string::npos) << script;
  for (const char* form : {"key: {hold: LeftShift, frames: 4}", "hold: {at: [100.5, 200.25], frames: 3}",
                           "key: {tap: Space}", "tap_press: [E]", "repress: [E]", "touches: [[1, 10, 20, 0, 0, began]]",
                           "screen: [800, 600]", "axis: {\"Horizontal\": -0.333333313", "frames: 3",
                           "  # not replayed: the inspector set a colour", "activate: {\"Lamp\": false}",
                           "activate: {\"Lamp\": false}\n  - log: \"after the last frame\"\n  - expect:"})
    EXPECT_NE(script.find(form), std::string::npos) << form << " in\n" << script;

  // What a crash handler writes at this point: the same frames, no digest.
  char crash_file[] = "/tmp/nightshift-recorder-XXXXXX";
  int fd = mkstemp(crash_file);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(recorder.write_to(fd));
  close(fd);
  std::string crash_text;
  {
    FILE* f = std::fopen(crash_file, "rb");
    ASSERT_NE(f, nullptr);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) crash_text.append(buf, n);
    std::fclose(f);
  }
  std::remove(crash_file);
  EXPECT_NE(crash_text.find("activate: {\"Lamp\": false}\n  - log: \"after the last frame\"\ncheckpoints:"),
            std::string::npos)
      << crash_text;

  for (const std::string* text : std::vector<const std::string*>{&script, &crash_text}) {
    SCOPED_TRACE(text == &script ? "the recording" : "as a crash handler writes it");
    std::vector<std::string> replayed;
    engine::ScriptRunnerOptions o;
    o.echo_log = false;
    o.on_frame = [&](engine::Engine& r) { replayed.push_back(sampled(r)); };
    engine::ScriptCommands none;
    engine::ScriptRunner runner(w.registry, w.content, none, o);
    engine::ScriptResult r = runner.run_text(*text, "recording.yaml");
    EXPECT_EQ(r.exit_code, 0) << r.message << "\n" << *text;
    ASSERT_EQ(replayed.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) EXPECT_EQ(replayed[i], played[i]) << "frame " << i + 1;
  }
}

// A replay whose input differs in one frame fails at that frame; a broken
// checkpoint list is an error of the script.
TEST(InputRecorder, DriftIsReportedAtItsFrame) {
  TestWorld w;
  w.scene(R"(
scene: Room
objects:
  - name: Lamp
    components: [{behaviour: Recorder}]
)");
  engine::ScriptCommands none;
  engine::ScriptRunnerOptions o;
  o.echo_log = false;
  // The Recorder's registered `calls` count stands for the game's state: a
  // call at frame 4 of the recording, at frame 5 in the edited replay.
  auto run = [&](const std::string& text) {
    engine::ScriptRunner runner(w.registry, w.content, none, o);
    return runner.run_text(text, "drift.yaml");
  };
  std::vector<std::string> digests;
  engine::ScriptRunnerOptions ro = o;
  ro.on_frame = [&](engine::Engine& e) {
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(engine::state_digest(e)));
    digests.push_back(b);
  };
  engine::ScriptRunner recorder(w.registry, w.content, none, ro);
  ASSERT_EQ(recorder.run_text("start: Room\nsteps:\n  - frames: 3\n  - call: {behaviour: Recorder, op: Call}\n  - frames: 3\n",
                              "drift.yaml").exit_code, 0);
  std::string list;
  for (auto& d : digests) list += (list.empty() ? "" : ", ") + d;
  const std::string checkpoints = "checkpoints: {every: 1, digests: [" + list + "]}\n";
  EXPECT_EQ(run("start: Room\nsteps:\n  - frames: 3\n  - call: {behaviour: Recorder, op: Call}\n  - frames: 3\n" + checkpoints)
                .exit_code, 0);
  engine::ScriptResult drift =
      run("start: Room\nsteps:\n  - frames: 4\n  - call: {behaviour: Recorder, op: Call}\n  - frames: 2\n" + checkpoints);
  EXPECT_EQ(drift.exit_code, 1);
  EXPECT_NE(drift.message.find("the replay drifts at frame 4 "), std::string::npos) << drift.message;
  EXPECT_NE(drift.message.find("frame 3 still agreed"), std::string::npos) << drift.message;
  engine::ScriptResult bad = run("start: Room\nsteps: []\ncheckpoints: {every: 1, digests: [xyz]}\n");
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_NE(bad.message.find("16 hexadecimal digits"), std::string::npos) << bad.message;
}

}  // namespace
