#pragma once
// Records a run as a session script that replays it: the start of the run
// (scene, seed, frame time, device, stored data, settings), then, frame by
// frame, the input that reached the touch-input layer (what each frame
// sampled: key presses and releases, axis values, the pointer, touches),
// folded into the script's own steps where one fits (`frames: N` for a run
// of frames without new input, `key:`, `press:`, `release:`, `hold:`,
// `pointer:`, `axis:`) and an `input:` step for a frame where none does.
// What changed outside the layer that a script can say is noted too: a
// resized window (`screen:`), a click on an ad (`ad: close`), an answer of
// the web handed over at the start of a frame (`web:`, before that frame).
//
// Every `checkpoint_every` frames it keeps the state digest, which the
// script carries as `checkpoints:`; a replay that drifts fails at the first
// checkpoint that differs. The script ends with a `state_digest`
// expectation on the last frame.
//
// A crash handler may write the script so far with write_to(), which uses
// nothing but write(2) on text the recorder keeps ready.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"

namespace engine {

class Engine;


struct RecordingStart {
  std::string scene;
  std::uint64_t seed = 1;
  float step = 1.0f / 60.0f;
  // Stored data at the start (file name, text), written as `store: {files:}`.
  std::vector<std::pair<std::string, std::string>> files;
  // Settings given for the run (key, value), written as `config:`.
  std::vector<std::pair<std::string, std::string>> config;
  // Further top-level lines of YAML (service settings such as `ad_front: false`).
  std::vector<std::string> settings;
  // Lines of comment at the top (without "# ").
  std::vector<std::string> comments;
  // Frames between state-digest checkpoints (0: none).
  int checkpoint_every = 1;
};

// Text as a double-quoted YAML scalar (escapes for quotes, backslashes and
// control characters). The text must be UTF-8.
std::string yaml_quoted(std::string_view text);
bool valid_utf8(std::string_view text);

class InputRecorder {
 public:
  // Starts recording `engine`, which stands on its start scene's load, before
  // its first frame (the device's language, network and screen are taken now).
  void start(Engine& engine, const RecordingStart& start);
  bool started() const { return started_; }

  // Right after a frame sampled its input (RecordingSystem calls it): what
  // the frame sampled. Taken before the frame's behaviours run, so that a
  // crash within the frame finds its input recorded.
  void frame_started(Engine& engine);
  // After the frame: a checkpoint when one is due.
  void frame_ended(Engine& engine);
  // Something the player did between frames outside the touch-input layer,
  // as a script step that runs one frame (`ad: close`): it stands for the
  // next frame.
  void note_frame_step(std::string step) { queued_frame_step_ = std::move(step); }
  // A step that acts between frames (`set:`, `activate:`), or a comment
  // ("# ..."), written before the next frame.
  void note_between_frames(std::string step);
  // Steps written after the last frame, before the closing expectation (such
  // as a web request still waiting for its answer when the run ended); they
  // replace the ones given before. Kept as text, ready for write_to.
  void set_trailing_steps(const std::vector<std::string>& steps);

  std::uint64_t frames() const { return frames_; }

  // The script so far, ending with an expectation on the state digest of
  // `engine` now (when given), then the checkpoints.
  std::string script_text(Engine* engine = nullptr) const;
  // The script so far without the closing expectation, written to `fd` with
  // write(2) only: safe in a signal handler. False when a write failed.
  bool write_to(int fd) const;

 private:
  enum Op : std::uint8_t { k_press, k_release, k_tap, k_tap_press, k_repress };
  struct Edge {
    Key key;
    Op op;
  };
  // What one frame sampled that the frame before did not.
  struct Delta {
    std::vector<Edge> edges;
    std::vector<std::pair<std::string_view, float>> axes;
    bool pointer_moved = false;
    Vec2 pointer{};
    std::string touches;      // formatted, empty for none
    bool screen_changed = false;
    int screen_w = 0, screen_h = 0;
    std::string frame_step;   // a between-frames step that runs this frame
    std::vector<std::string> before;  // steps and comments before the frame
    bool empty() const {
      return edges.empty() && axes.empty() && !pointer_moved && touches.empty() && !screen_changed &&
             frame_step.empty() && before.empty();
    }
    void clear();
  };

  void capture(Engine& engine, Delta& d);
  // Appends the steps of frame `d` followed by `quiet` frames without input.
  static void render(std::string& out, const Delta& d, std::uint64_t quiet);
  // The pending frame is written (or folded with `next` into a hold).
  void close_pending(const Delta& next);

  bool started_ = false;
  std::string header_;
  std::string steps_;
  // The frame that began the current run of quiet frames, not yet written:
  // the next frame may fold it into a hold. `pending_consumed_`: its frame
  // is written already (by a fold, or the start of the run).
  Delta pending_;
  bool pending_consumed_ = true;
  std::uint64_t pending_quiet_ = 0;
  std::string pending_text_;  // its steps as written if nothing folds

  Delta scratch_;
  std::string queued_frame_step_;
  std::vector<std::string> queued_before_;
  std::string queued_text_;  // queued_before_ as written, for write_to
  std::string trailing_text_;
  int screen_w_ = 0, screen_h_ = 0;
  std::array<bool, k_key_count> held_{};
  std::array<float, k_axes.size()> axes_{};
  Vec2 pointer_{};
  std::uint64_t frames_ = 0;
  int checkpoint_every_ = 0;
  std::vector<std::uint64_t> checkpoints_;
};

// Hands each frame's sampled input to a recorder: add it to the engine
// after the recorder has started.
class RecordingSystem final : public System {
 public:
  explicit RecordingSystem(InputRecorder& recorder) : recorder_(recorder) {}
  void frame_start(Engine& engine) override { recorder_.frame_started(engine); }

 private:
  InputRecorder& recorder_;
};

}  // namespace engine
