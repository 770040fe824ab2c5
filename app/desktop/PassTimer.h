#pragma once
// The GPU time of each drawing pass of a frame, by timer queries
// (GL_TIME_ELAPSED). A pass is timed between `begin(pass)` and `end()` (or
// by a `Scope`); one pass at a time, as OpenGL allows one such query at a
// time, so a pass that begins ends the one before. `end_frame()` closes the
// frame's set of queries.
//
// The results are read k_lag frames later, from a ring of query sets, and
// only once OpenGL says they are there: timing never makes the CPU wait for
// the GPU to catch up (reading a query at once would flush and finish the
// frame's work there, and time a pipeline that no longer overlaps). A set
// whose results are still not there when the ring comes round to it again
// is waited for then.
//
// Or, started `Finished`, each pass is the wall time from a glFinish before
// it to one after it: what a software renderer spends on the pass alone, at
// the cost of a pipeline drained at every pass (the frames grow longer).
//
// Off (no queries made, every call returns at once) until `start()`, which
// needs the window's OpenGL context current.
#include <chrono>
#include <cstdint>

namespace app::desktop {

class PassTimer {
 public:
  enum Pass { Scene, AmbientOcclusion, TemporalAA, MotionBlur, Resolve, Ui, Present, PassCount };
  static const char* name(Pass p);

  // The GPU time of each pass of one frame, in milliseconds; < 0 for a pass
  // the frame did not run.
  struct Frame {
    std::uint64_t number = 0;  // counts the frames from 0 at start()
    double ms[PassCount];
  };

  static constexpr int k_lag = 4;

  PassTimer() = default;
  ~PassTimer();
  PassTimer(const PassTimer&) = delete;
  PassTimer& operator=(const PassTimer&) = delete;

  enum class Clock { Queries, Finished };
  void start(Clock clock = Clock::Queries);
  bool on() const { return on_; }
  Clock clock() const { return clock_; }

  void begin(Pass p);
  void end();
  void end_frame();

  // The oldest frame read back and not yet taken; false when none. The
  // frames read back wait here, up to k_kept of them (older ones are let go):
  // take them once a frame.
  bool take(Frame& out);
  // Waits for every frame still out, so that `take` gives them all.
  void drain();

  // The mean of each pass over the frames read back, the first frame of each
  // pass left out since it carries the shader's set-up.
  void print_means() const;

  class Scope {
   public:
    Scope(PassTimer* t, Pass p) : t_(t && t->on() ? t : nullptr) {
      if (t_) t_->begin(p);
    }
    ~Scope() {
      if (t_) t_->end();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    PassTimer* t_;
  };

 private:
  static constexpr int k_sets = k_lag + 1;
  struct Set {
    unsigned queries[PassCount] = {};
    bool used[PassCount] = {};
    std::uint64_t number = 0;
  };
  static constexpr int k_kept = 2 * k_sets;
  // Reads the oldest pending set when its results are there (or, with
  // `wait`, once they are); false when it is not read.
  bool read_oldest(bool wait);

  // Keeps a frame read back for `take`, and counts it in the means.
  void keep(const Frame& f);

  bool on_ = false;
  Clock clock_ = Clock::Queries;
  Set sets_[k_sets];
  Frame finished_;  // the frame being timed, with Clock::Finished
  std::chrono::steady_clock::time_point began_{};
  int current_ = 0;          // the set this frame's passes go into
  int oldest_ = 0;           // the oldest pending set, when pending_ > 0
  int pending_ = 0;          // sets ended and not yet read
  int open_ = -1;            // the pass whose query is open
  std::uint64_t frames_ = 0; // frames ended
  Frame kept_[k_kept];       // read back, not yet taken: a ring from kept_first_
  int kept_first_ = 0, kept_count_ = 0;
  double total_ms_[PassCount] = {};
  std::uint64_t counted_[PassCount] = {};
  std::uint64_t seen_[PassCount] = {};
};

}  // namespace app::desktop
