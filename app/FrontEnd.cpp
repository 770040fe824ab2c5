/*
 * Finds a way to open a window: through the function table registered in this process, or by
 * replacing the process with the executable beside it. Both the table and argv are kept as bare
 * pointers, so they must stay alive. set_command_line() has to come before hand_over_to_window(),
 * which otherwise gives up with 2.
 */
#include "app/FrontEnd.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <unistd.h>

namespace app {

namespace {
const WindowFrontEnd* g_front_end = nullptr;
char** g_argv = nullptr;

// nightshift-window in the folder of the running executable.
std::filesystem::path window_binary() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) return {};
  std::filesystem::path w = self.parent_path() / "nightshift-window";
  if (!std::filesystem::is_regular_file(w, ec) || access(w.c_str(), X_OK) != 0) return {};
  return w;
}
}  // namespace

void set_window_front_end(const WindowFrontEnd* front_end) { g_front_end = front_end; }
const WindowFrontEnd* window_front_end() { return g_front_end; }
void set_command_line(int, char** argv) { g_argv = argv; }

bool window_available() { return g_front_end || !window_binary().empty(); }

int hand_over_to_window() {
  std::filesystem::path w = window_binary();
  if (w.empty() || !g_argv) {
    std::fprintf(stderr, "nightshift: the window front end (nightshift-window) is not beside this executable\n");
    return 2;
  }
  // A successful execv discards this process's stdio buffers, so text not yet flushed would be
  // lost.
  std::fflush(stdout);
  std::fflush(stderr);
  execv(w.c_str(), g_argv);
  std::fprintf(stderr, "nightshift: cannot start %s: %s\n", w.c_str(), std::strerror(errno));
  return 2;
}

}  // namespace app
