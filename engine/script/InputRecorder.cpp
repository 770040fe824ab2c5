/*
 * Turns a live run into script text by comparing each frame's input with the frame before. start()
 * writes the header and takes the first baseline; until it has run, frames are ignored. A frame
 * with something new is held back as pending_ until the next change, because only then is it known
 * how many quiet frames follow it and whether it folds into a hold. Its steps then go to steps_.
 * script_text() and write_to() join the header, the finished steps, the pending frame and the
 * queued and trailing text in that order, and leave the recorder unchanged, so recording can go
 * on.
 */
#include "engine/script/InputRecorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/script/StateDigest.h"

namespace engine {

namespace {

// Nine significant digits give a float back exactly when read again.
std::string num(float v) {
  // The longest result, such as -1.17549435e-38, takes 15 characters and the terminator, so 32 is
  // ample.
  char b[32];
  std::snprintf(b, sizeof b, "%.9g", double(v));
  return b;
}

std::string point(Vec2 p) { return "[" + num(p.x) + ", " + num(p.y) + "]"; }

const char* phase_name(Touch::Phase p) {
  switch (p) {
    case Touch::Phase::Began: return "began";
    case Touch::Phase::Moved: return "moved";
    case Touch::Phase::Stationary: return "stationary";
    case Touch::Phase::Ended: return "ended";
  }
  return "began";
}

// write(2) may take only part of the data: if 4 of 10 bytes go out, p moves on by 4 and the loop
// tries the other 6. It allocates nothing, which write_to() depends on.
bool write_all(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      // A signal came before anything was written; that is no failure, so the same bytes are tried
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= std::size_t(w);
  }
  return true;
}
bool write_text(int fd, const char* s) { return write_all(fd, s, std::strlen(s)); }

// Decimal digits of n into buf (no allocation, no locale): for write_to.
const char* decimal(std::uint64_t n, char (&buf)[24]) {
  // Filled from the end towards the front: 307 stores '7', '0', '3' and returns a pointer to the
  // '3', inside buf, so the result lives only as long as buf. The largest 64-bit value has 20
  // digits, which fit with the terminator.
  char* p = buf + sizeof buf - 1;
  *p = '\0';
  // The test comes after the first digit, so that 0 gives "0" and not an empty string.
  do {
    *--p = char('0' + n % 10);
    n /= 10;
  } while (n);
  return p;
}

// Writes exactly 16 characters, padded with zeros, and no terminator: 0x2f gives fourteen zeros
// and then "2f". The caller supplies the terminator or the length.
void hex16(std::uint64_t v, char* out) {
  static const char digits[] = "0123456789abcdef";
  for (int i = 15; i >= 0; --i, v >>= 4) out[i] = digits[v & 15];
}

// Appends one line of the script's steps: a step as a list item, a comment
// ("# ...") as it stands.
void append_step(std::string& out, std::string_view step) {
  out += step.rfind('#', 0) == 0 ? "  " : "  - ";
  out += step;
  out += '\n';
}

}  // namespace

bool valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The number of continuation bytes the lead byte announces: 0xE2 & 0xF0 is 0xE0, so two
    // follow. 9 marks a byte that cannot lead, such as a stray 0x80.
    const std::size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
    // i + extra is the index of the sequence's last byte, so it must lie below the size; a text
    // cut off inside a character fails here before s[i + k] is read past the end.
    if (extra == 9 || (extra > 0 && i + extra >= s.size())) return false;
    for (std::size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

std::string yaml_quoted(std::string_view s) {
  std::string out = "\"";
  for (char ch : s) {
    // char may be signed, and a byte such as 0xC3 would then be negative and pass for a control
    // character. As unsigned it goes through unchanged, which keeps UTF-8 sequences whole.
    unsigned char c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char b[8];
          std::snprintf(b, sizeof b, "\\x%02x", c);
          out += b;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

void InputRecorder::note_between_frames(std::string step) {
  // The step is kept twice: as text for write_to(), which cannot build any, and in the list that
  // capture() moves into the next frame's delta. The text has to be made before the move empties
  // `step`.
  append_step(queued_text_, step);
  queued_before_.push_back(std::move(step));
}

void InputRecorder::set_trailing_steps(const std::vector<std::string>& steps) {
  trailing_text_.clear();
  for (const std::string& step : steps) append_step(trailing_text_, step);
}

void InputRecorder::Delta::clear() {
  // Clearing keeps the buffers for reuse. The pointer and screen values stay as they were and
  // count only while their flags are set.
  edges.clear();
  axes.clear();
  pointer_moved = false;
  touches.clear();
  screen_changed = false;
  frame_step.clear();
  before.clear();
}

void InputRecorder::start(Engine& engine, const RecordingStart& s) {
  *this = InputRecorder();
  // Set after the reset above, which drops everything from an earlier recording, this flag
  // included.
  started_ = true;
  checkpoint_every_ = s.checkpoint_every;
  const Device& d = engine.device();
  screen_w_ = d.screen_width;
  screen_h_ = d.screen_height;
  std::string& h = header_;
  for (const auto& c : s.comments) h += "# " + c + "\n";
  h += "start: " + yaml_quoted(s.scene) + "\n";
  h += "seed: " + std::to_string(s.seed) + "\n";
  h += "step: " + num(s.step) + "\n";
  h += "device: {language: " + yaml_quoted(d.language) + ", online: " + (d.online ? "true" : "false") +
       ", screen: [" + std::to_string(d.screen_width) + ", " + std::to_string(d.screen_height) + "]}\n";
  if (!s.files.empty()) {
    h += "store:\n  files:\n";
    for (const auto& [name, text] : s.files) h += "    " + yaml_quoted(name) + ": " + yaml_quoted(text) + "\n";
  }
  if (!s.config.empty()) {
    h += "config:\n";
    for (const auto& [key, value] : s.config) h += "  " + yaml_quoted(key) + ": " + yaml_quoted(value) + "\n";
  }
  for (const auto& line : s.settings) h += line + "\n";
  // The last key of the header: the list items of steps_ come right after it, so no other
  // top-level key may be added below.
  h += "steps:\n";
  // Room taken up front, 65536 characters and 4096 checkpoints, so that growing rarely interrupts
  // a frame.
  steps_.reserve(1 << 16);
  checkpoints_.reserve(1 << 12);
  // What the first frame is compared with: nothing held, axes at 0, the
  // pointer where a new run has it.
  const Input& in = engine.input();
  for (int k = 1; k < k_key_count; ++k) held_[std::size_t(k)] = in.key(Key(k));
  for (std::size_t a = 0; a < k_axes.size(); ++a) axes_[a] = in.axis(k_axes[a].name);
  pointer_ = in.pointer_position();
}

// Reads the input and also moves the baseline (held_, axes_, pointer_, the screen size) and
// empties the queues, so it must run once per frame: a second call would find most changes already
// taken.
void InputRecorder::capture(Engine& engine, Delta& d) {
  d.clear();
  const Input& in = engine.input();
  for (int k = 1; k < k_key_count; ++k) {
    const Key key = Key(k);
    const bool was = held_[std::size_t(k)], held = in.key(key), p = in.key_pressed(key), r = in.key_released(key);
    held_[std::size_t(k)] = held;
    if (!p && !r) continue;
    // From the state before, the edges and the state now: up before and up after a release is a
    // tap, up before and down after a release is a tap_press, and down before and still down is a
    // repress. A key up before with no release is a plain press.
    Op op = !was ? (r ? (held ? k_tap_press : k_tap) : k_press) : (held ? k_repress : k_release);
    d.edges.push_back({key, op});
  }
  for (std::size_t a = 0; a < k_axes.size(); ++a) {
    const float v = in.axis(k_axes[a].name);
    if (v == axes_[a]) continue;
    axes_[a] = v;
    d.axes.emplace_back(k_axes[a].name, v);
  }
  const Vec2 p = in.pointer_position();
  if (p.x != pointer_.x || p.y != pointer_.y) {
    pointer_ = p;
    d.pointer_moved = true;
    d.pointer = p;
  }
  // Touches are listed whole in each frame that has one, even when they did not move, so a frame
  // with a finger down is never a quiet one.
  for (const Touch& t : in.touches()) {
    d.touches += d.touches.empty() ? "[" : ", ";
    d.touches += "[" + std::to_string(t.id) + ", " + num(t.position.x) + ", " + num(t.position.y) + ", " +
                 num(t.delta.x) + ", " + num(t.delta.y) + ", " + phase_name(t.phase) + "]";
  }
  if (!d.touches.empty()) d.touches += "]";
  const Device& dev = engine.device();
  if (dev.screen_width != screen_w_ || dev.screen_height != screen_h_) {
    screen_w_ = dev.screen_width;
    screen_h_ = dev.screen_height;
    d.screen_changed = true;
    d.screen_w = screen_w_;
    d.screen_h = screen_h_;
  }
  d.frame_step = std::move(queued_frame_step_);
  // A moved-from string holds an unspecified value; clearing it keeps the step from showing up
  // again in the next frame.
  queued_frame_step_.clear();
  d.before.swap(queued_before_);
  queued_before_.clear();
  // These steps now belong to the frame's delta; left here, write_to() would write them twice.
  queued_text_.clear();
}

// Picks the shortest form that replays the frame: a key or pointer step for a single plain edge,
// steps between frames plus `frames:` when there is no edge or touch, else one `input:` step.
void InputRecorder::render(std::string& out, const Delta& d, std::uint64_t quiet) {
  auto line = [&out](const std::string& s) { append_step(out, s); };
  auto frames = [&](std::uint64_t n) {
    if (n) line("frames: " + std::to_string(n));
  };
  for (const std::string& s : d.before) line(s);
  if (d.screen_changed) line("screen: [" + std::to_string(d.screen_w) + ", " + std::to_string(d.screen_h) + "]");
  const bool keys_only_one = d.edges.size() == 1 && d.axes.empty() && d.touches.empty() && d.frame_step.empty();
  const bool no_edges = d.edges.empty() && d.touches.empty() && d.frame_step.empty();
  // Relies on the order of Op: press, release and tap come first and have steps of their own,
  // while tap_press and repress need the `input:` form.
  if (keys_only_one && d.edges[0].op <= k_tap) {
    const Edge e = d.edges[0];
    const std::string k(key_name(e.key));
    if (e.key == Key::Mouse0 && e.op == k_press)
      line(d.pointer_moved ? "press: {at: " + point(d.pointer) + "}" : "press: pointer");
    else if (e.key == Key::Mouse0 && e.op == k_release)
      line(d.pointer_moved ? "release: {at: " + point(d.pointer) + "}" : "release: pointer");
    else {
      if (d.pointer_moved) line("pointer: {at: " + point(d.pointer) + "}");
      line(std::string("key: {") + (e.op == k_press ? "press" : e.op == k_release ? "release" : "tap") + ": " + k + "}");
    }
    // The key step has already run its own frame, so only the quiet ones are left to write.
    frames(quiet);
    return;
  }
  if (no_edges && (quiet > 0 || d.axes.empty())) {
    // Only the pointer, the axes or the screen changed, and stay so for a
    // while: they are set between frames, and the frame runs with the quiet
    // ones after it. (A one-frame change, as mouse look gives, is one
    // `input:` step.)
    if (d.pointer_moved) line("pointer: {at: " + point(d.pointer) + "}");
    if (!d.axes.empty()) {
      std::string a = "axis: {";
      for (std::size_t i = 0; i < d.axes.size(); ++i)
        a += (i ? ", " : "") + yaml_quoted(d.axes[i].first) + ": " + num(d.axes[i].second);
      line(a + "}");
    }
    // Steps set between frames run none themselves, so the frame is counted here: a pointer move
    // followed by 4 quiet frames gives `frames: 5`.
    frames(quiet + 1);
    return;
  }
  // The general frame: everything in one `input:` step.
  std::string s = "input: {";
  bool first = true;
  auto part = [&](const std::string& p) {
    s += (first ? "" : ", ") + p;
    first = false;
  };
  // Indexed by Op, so the names must stay in the order of the enum.
  static const char* const op_names[] = {"press", "release", "tap", "tap_press", "repress"};
  for (int op = k_press; op <= k_repress; ++op) {
    std::string list;
    for (const Edge& e : d.edges)
      if (e.op == op) list += (list.empty() ? "" : ", ") + std::string(key_name(e.key));
    if (!list.empty()) part(std::string(op_names[op]) + ": [" + list + "]");
  }
  if (!d.axes.empty()) {
    std::string a = "axes: {";
    for (std::size_t i = 0; i < d.axes.size(); ++i)
      a += (i ? ", " : "") + yaml_quoted(d.axes[i].first) + ": " + num(d.axes[i].second);
    part(a + "}");
  }
  if (d.pointer_moved) part("pointer: " + point(d.pointer));
  if (!d.touches.empty()) part("touches: " + d.touches);
  if (!d.frame_step.empty()) {
    // The step that stands for the frame runs it, after the input is set.
    part("frames: 0");
    line(s + "}");
    line(d.frame_step);
    frames(quiet);
    return;
  }
  // An `input:` step runs one frame unless told otherwise; with 3 quiet frames after it the count
  // becomes 4.
  if (quiet) part("frames: " + std::to_string(quiet + 1));
  line(s + "}");
}

void InputRecorder::close_pending(const Delta& next) {
  // A press of one key that the next frame only lets go folds into a hold.
  const bool single_press = !pending_consumed_ && pending_.edges.size() == 1 && pending_.edges[0].op == k_press &&
                            pending_.axes.empty() && pending_.touches.empty() && !pending_.screen_changed &&
                            pending_.frame_step.empty() && pending_.before.empty() &&
                            (!pending_.pointer_moved || pending_.edges[0].key == Key::Mouse0);
  // The release must be the only news of its frame, or folding would lose the rest. On the press
  // side a pointer move is allowed just for Mouse0, because only `hold:` can carry a position.
  const bool single_release = next.edges.size() == 1 && next.edges[0].op == k_release && next.axes.empty() &&
                              !next.pointer_moved && next.touches.empty() && !next.screen_changed &&
                              next.frame_step.empty() && next.before.empty();
  if (single_press && single_release && pending_.edges[0].key == next.edges[0].key) {
    const Key k = next.edges[0].key;
    // The press frame and the quiet ones after it: pressed on frame 10 and let go on frame 14
    // leaves 3 quiet frames and gives `frames: 4`.
    const std::string n = std::to_string(pending_quiet_ + 1);
    if (k == Key::Mouse0)
      steps_ += pending_.pointer_moved ? "  - hold: {at: " + point(pending_.pointer) + ", frames: " + n + "}\n"
                                       : "  - hold: {frames: " + n + "}\n";
    else
      steps_ += "  - key: {hold: " + std::string(key_name(k)) + ", frames: " + n + "}\n";
    pending_consumed_ = true;  // the hold step runs the release frame too
    return;
  }
  // The frame itself is in steps_ already, so only the quiet frames after it are still owed.
  if (pending_consumed_) {
    if (pending_quiet_) steps_ += "  - frames: " + std::to_string(pending_quiet_) + "\n";
  } else {
    render(steps_, pending_, pending_quiet_);
  }
  pending_consumed_ = false;
}

void InputRecorder::frame_started(Engine& engine) {
  if (!started_) return;
  ++frames_;
  capture(engine, scratch_);
  // The recorder starts with the pending frame marked as consumed, so quiet frames before any
  // input are counted here too and come out as a plain `frames: N`.
  if (scratch_.empty()) {
    ++pending_quiet_;  // no allocation on a frame without new input
    return;
  }
  // Must run before the swap, while pending_ is still the older frame and scratch_ the new one; it
  // may also mark the new frame as consumed by a hold.
  close_pending(scratch_);
  std::swap(pending_, scratch_);
  pending_quiet_ = 0;
  pending_text_.clear();
  // Made now because write_to() cannot format it in a signal handler. It is rendered with 0 quiet
  // frames, as their number still grows and is written separately.
  if (!pending_consumed_) render(pending_text_, pending_, 0);
}

void InputRecorder::frame_ended(Engine& engine) {
  // The test for a positive interval comes before the division, so 0 turns checkpoints off instead
  // of dividing by zero.
  if (started_ && checkpoint_every_ > 0 && engine.time().frame % std::uint64_t(checkpoint_every_) == 0)
    checkpoints_.push_back(state_digest(engine));
}

std::string InputRecorder::script_text(Engine* engine) const {
  std::string out = header_ + steps_;
  if (pending_consumed_) {
    if (pending_quiet_) out += "  - frames: " + std::to_string(pending_quiet_) + "\n";
  } else {
    // Rendered into the returned copy, not into steps_, so the pending frame can still fold into a
    // hold later.
    render(out, pending_, pending_quiet_);
  }
  out += queued_text_;  // the steps noted since the last frame, as written
  out += trailing_text_;
  if (engine) out += "  - expect: {state_digest: " + state_digest_text(*engine) + "}\n";
  if (checkpoint_every_ > 0) {
    out += "# The state digest every " + std::to_string(checkpoint_every_) +
           " frames as recorded: a replay that drifts fails at the first that differs.\n";
    out += "checkpoints:\n  every: " + std::to_string(checkpoint_every_) + "\n  digests: [";
    char h[17] = {};
    for (std::size_t i = 0; i < checkpoints_.size(); ++i) {
      hex16(checkpoints_[i], h);
      // Eight digests to a line: i = 8 starts a new one, i = 9 continues it after a comma.
      out += (i ? (i % 8 ? ", " : ",\n    ") : "");
      out += h;
    }
    out += "]\n";
  }
  return out;
}

// Each write depends on ok, so the first failure stops the output and is what the caller gets
// back.
bool InputRecorder::write_to(int fd) const {
  bool ok = write_all(fd, header_.data(), header_.size()) && write_all(fd, steps_.data(), steps_.size());
  // The pending frame as it would be written, then the quiet frames after it.
  ok = ok && write_all(fd, pending_text_.data(), pending_text_.size());
  char num_buf[24];
  if (pending_quiet_) {
    ok = ok && write_text(fd, "  - frames: ") && write_text(fd, decimal(pending_quiet_, num_buf)) && write_text(fd, "\n");
  }
  ok = ok && write_all(fd, queued_text_.data(), queued_text_.size());
  ok = ok && write_all(fd, trailing_text_.data(), trailing_text_.size());
  if (checkpoint_every_ > 0) {
    ok = ok && write_text(fd, "checkpoints:\n  every: ") && write_text(fd, decimal(std::uint64_t(checkpoint_every_), num_buf)) &&
         write_text(fd, "\n  digests: [");
    char h[18];
    for (std::size_t i = 0; ok && i < checkpoints_.size(); ++i) {
      if (i) ok = write_text(fd, i % 8 ? ", " : ",\n    ");
      hex16(checkpoints_[i], h);
      // hex16() adds no terminator, so the length is given here and write_text(), which looks for
      // one, is not used.
      ok = ok && write_all(fd, h, 16);
    }
    ok = ok && write_text(fd, "]\n");
  }
  return ok;
}

}  // namespace engine
