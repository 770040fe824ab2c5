// A due notification goes to the desktop's notification service through
// notify-send, and the game does not wait for it: with a stand-in
// notify-send on the path that takes seconds to answer, play keeps stepping
// frames at real time while it runs, and collects its exit once it ends
// (no zombie is left). Run under xvfb-run.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Project.h"
#include "app/desktop/Desktop.h"
#include "engine/core/Engine.h"
#include "services/platform/PlatformHub.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Children of this process that have ended and not been collected.
int zombie_children() {
  int n = 0;
  const std::string me = std::to_string(getpid());
  std::error_code ec;
  for (auto& e : fs::directory_iterator("/proc", ec)) {
    const std::string stat = read(e.path() / "stat");
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 2));
    std::string state, ppid;
    rest >> state >> ppid;
    if (state == "Z" && ppid == me) ++n;
  }
  return n;
}

TEST(DesktopNotifier, ASlowNotifySendHoldsNoFrameBack) {
  const fs::path dir = fs::temp_directory_path() / ("nightshift-notify-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "bin");
  const fs::path called = dir / "called";
  // The stand-in: notes its arguments, then takes three seconds.
  const fs::path stand_in = dir / "bin" / "notify-send";
  std::ofstream(stand_in) << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << called.string() << "'\nsleep 3\n";
  fs::permissions(stand_in, fs::perms::owner_all);
  setenv("PATH", (dir.string() + "/bin:" + std::getenv("PATH")).c_str(), 1);
  setenv("NIGHTSHIFT_DATA_FOLDER", (dir / "data").c_str(), 1);

  app::Project project(CONTENT_DIR);
  app::PlayArgs args;
  args.scene = "Splash";
  args.language = "English";
  std::uint64_t sent_frame = 0, frames_in_two_seconds = 0;
  Clock::time_point sent_at{};
  int zombies_after = -1;
  bool stand_in_done = false;
  app::desktop::PlayHooks hooks;
  hooks.before_events = [&](std::uint64_t, engine::Engine& e) {
    auto* hub = e.system<services::PlatformHub>();
    if (!hub) return false;
    if (sent_frame == 0) {
      // The splash has asked for the permission and registered its channel.
      if (e.time().frame < 10) return true;
      platform::Notification n;
      n.title = "Night shift";
      n.text = "Your shift starts now";
      n.channel = "channel_id";
      n.fire_time = hub->notifications().now();
      hub->notifications().send(n);
      sent_frame = e.time().frame;
      sent_at = Clock::now();
      return true;
    }
    const double since = std::chrono::duration<double>(Clock::now() - sent_at).count();
    if (frames_in_two_seconds == 0 && since >= 2.0) frames_in_two_seconds = e.time().frame - sent_frame;
    // The stand-in ends after 3 s; a frame later its exit is collected.
    if (since >= 4.5) {
      stand_in_done = fs::exists(called);
      zombies_after = zombie_children();
      return false;
    }
    return true;
  };
  ASSERT_EQ(app::desktop::play(project, args, hooks), 0);
  ASSERT_GT(sent_frame, 0u);
  EXPECT_TRUE(stand_in_done);
  EXPECT_EQ(read(called), "--app-name=nightshift|--|Night shift|Your shift starts now|")
      << "title and text as arguments of their own";
  // 2 s at 60 frames a second is 120; a wait for the stand-in would leave
  // at most the quarter second that play makes up after a stall.
  EXPECT_GT(frames_in_two_seconds, 60u) << "frames stepped while notify-send ran";
  EXPECT_EQ(zombies_after, 0) << "notify-send's exit is collected";
  fs::remove_all(dir);
}

}  // namespace
