/*
 * Times drawing passes and hands the results out frame by frame. begin() and end() fill the
 * current frame's record, end_frame() closes it, and keep() adds finished frames to the means and
 * to a ring that take() empties. With Queries the records pass through a ring of query sets read
 * back oldest first; with Finished they are complete at end_frame(). start() picks the clock once,
 * and a second call changes nothing.
 */
#include "app/desktop/PassTimer.h"

#include <cstdio>

#include "app/desktop/Gl.h"

namespace app::desktop {

const char* PassTimer::name(Pass p) {
  static const char* names[PassCount] = {"scene",  "ambient occlusion", "temporal AA", "motion blur",
                                         "resolve", "UI",               "present"};
  return p >= 0 && p < PassCount ? names[p] : "?";
}

PassTimer::~PassTimer() {
  // With Finished no query objects were made, so there is nothing to delete; with Queries the
  // OpenGL context must still be current here.
  if (!on_ || clock_ != Clock::Queries) return;
  end();
  for (Set& s : sets_) glDeleteQueries(PassCount, s.queries);
}

void PassTimer::start(Clock clock) {
  if (on_) return;
  clock_ = clock;
  if (clock_ == Clock::Queries)
    for (Set& s : sets_) glGenQueries(PassCount, s.queries);
  for (double& ms : finished_.ms) ms = -1;
  on_ = true;
}

void PassTimer::begin(Pass p) {
  if (!on_ || p < 0 || p >= PassCount) return;
  end();
  if (clock_ == Clock::Finished) {
    glFinish();
    began_ = std::chrono::steady_clock::now();
    open_ = p;
    return;
  }
  Set& s = sets_[current_];
  // A pass run twice in a frame is timed where it ran last.
  glBeginQuery(GL_TIME_ELAPSED, s.queries[p]);
  s.used[p] = true;
  open_ = p;
}

void PassTimer::end() {
  if (!on_ || open_ < 0) return;
  if (clock_ == Clock::Finished) {
    glFinish();
    finished_.ms[open_] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began_).count();
  } else {
    glEndQuery(GL_TIME_ELAPSED);
  }
  open_ = -1;
}

void PassTimer::end_frame() {
  if (!on_) return;
  end();
  if (clock_ == Clock::Finished) {
    finished_.number = frames_++;
    keep(finished_);
    for (double& ms : finished_.ms) ms = -1;
    return;
  }
  sets_[current_].number = frames_++;
  ++pending_;
  // Whatever has come back since, without waiting.
  while (pending_ > 0 && read_oldest(false)) {
  }
  // With five sets, a fifth unread one makes current_ equal oldest_, so that set has to be read
  // before its flags are cleared and its queries reused.
  current_ = (current_ + 1) % k_sets;
  // The ring has come round to a set still out: its results are waited for.
  if (pending_ == k_sets) read_oldest(true);
  for (bool& u : sets_[current_].used) u = false;
}

bool PassTimer::read_oldest(bool wait) {
  Set& s = sets_[oldest_];
  // The queries of a frame end in order, so the last used one coming back
  // means they all have.
  int last = -1;
  for (int p = 0; p < PassCount; ++p)
    if (s.used[p]) last = p;
  // A frame that ran no pass has no query to ask about, so it is read at once, with -1 for each
  // pass.
  if (last >= 0 && !wait) {
    GLint ready = 0;
    glGetQueryObjectiv(s.queries[last], GL_QUERY_RESULT_AVAILABLE, &ready);
    if (!ready) return false;
  }
  Frame f;
  f.number = s.number;
  for (int p = 0; p < PassCount; ++p) {
    f.ms[p] = -1;
    if (!s.used[p]) continue;
    GLuint64 ns = 0;
    glGetQueryObjectui64v(s.queries[p], GL_QUERY_RESULT, &ns);
    f.ms[p] = double(ns) / 1e6;
  }
  keep(f);
  oldest_ = (oldest_ + 1) % k_sets;
  --pending_;
  return true;
}

void PassTimer::keep(const Frame& f) {
  for (int p = 0; p < PassCount; ++p) {
    // seen_ goes up just for passes that ran, so the sample left out is each pass's own first:
    // times of 9, 2 and 4 ms give a total of 6 over 2 frames, a mean of 3.
    if (f.ms[p] < 0 || seen_[p]++ == 0) continue;
    total_ms_[p] += f.ms[p];
    counted_[p]++;
  }
  if (kept_count_ == k_kept) {  // nobody takes them: the oldest goes
    kept_first_ = (kept_first_ + 1) % k_kept;
    --kept_count_;
  }
  // With all ten slots full and kept_first_ at 3, the drop above moves it to 4 and leaves nine, so
  // the new frame lands in (4 + 9) % 10 = 3, the slot just freed.
  kept_[(kept_first_ + kept_count_) % k_kept] = f;
  ++kept_count_;
}

bool PassTimer::take(Frame& out) {
  if (kept_count_ == 0) return false;
  out = kept_[kept_first_];
  kept_first_ = (kept_first_ + 1) % k_kept;
  --kept_count_;
  return true;
}

void PassTimer::drain() {
  if (!on_) return;
  end();
  while (pending_ > 0) read_oldest(true);
}

void PassTimer::print_means() const {
  if (!on_) return;
  std::printf(clock_ == Clock::Queries ? "GPU time a frame:" : "time a frame between glFinish calls:");
  for (int p = 0; p < PassCount; ++p)
    if (counted_[p])
      std::printf(" %s %.3f ms (%llu frames);", name(Pass(p)), total_ms_[p] / double(counted_[p]),
                  static_cast<unsigned long long>(counted_[p]));
  std::printf("\n");
}

}  // namespace app::desktop
