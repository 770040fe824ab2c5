#pragma once
// Timed sequences: C++20 coroutines that a behaviour starts and the engine
// resumes once per frame, after delayed calls.
//
//   engine::Sequence Door::swing() {
//     co_await engine::seconds(1.5f);   // scaled game time
//     open();
//     co_await engine::next_frame();
//   }
//   handle_ = start_sequence(swing());
//
// A sequence runs up to its first wait at once when it is started. It stops
// when its behaviour's object is deactivated or destroyed, or through
// stop_sequence() on the behaviour that started it. A sequence may
// co_await another Sequence, which then runs to its end first.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Sequence {
 public:
  enum class Wait : std::uint8_t { None, Frame, Seconds, UnscaledSeconds, Child };
  struct promise_type {
    Wait wait = Wait::None;
    float wait_seconds = 0;   // length of the wait asked for
    double until = 0;         // clock value at which the wait ends (set by the engine)
    std::coroutine_handle<promise_type> child{};
    std::exception_ptr error{};
    bool cancelled = false;   // stopped; the engine frees it when it is not running

    promise_type() = default;
    promise_type(const promise_type&) = delete;
    ~promise_type() {
      if (child) child.destroy();
    }

    Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  Handle release() { return std::exchange(h_, {}); }

  // Awaiting a sequence inside another runs it as a child.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  void await_suspend(Handle parent) noexcept {
    parent.promise().wait = Wait::Child;
    parent.promise().child = release();
  }
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_{};
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = Sequence::Wait::Frame;
  }
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  float seconds;
  bool unscaled = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = unscaled ? Sequence::Wait::UnscaledSeconds : Sequence::Wait::Seconds;
    p.wait_seconds = seconds;
  }
  void await_resume() const noexcept {}
};

inline NextFrame next_frame() { return {}; }
// Waits `s` seconds of scaled game time (held while the time scale is 0).
inline WaitSeconds seconds(float s) { return {s, false}; }
// Waits `s` seconds of real time, whatever the time scale.
inline WaitSeconds real_seconds(float s) { return {s, true}; }

// Identifies a running sequence for stop_sequence(); 0 is no sequence.
struct SequenceHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SequenceHandle&) const = default;
};

}  // namespace engine
