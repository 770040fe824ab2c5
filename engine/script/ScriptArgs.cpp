#include "engine/script/ScriptArgs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <sstream>

#include "engine/script/ScriptContext.h"

namespace engine {

namespace {
std::string shown(double v) {
  std::ostringstream s;
  s << std::setprecision(15) << v;
  return s.str();
}
}  // namespace

double number_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what, double lo, double hi) {
  const std::string text = n && n.IsScalar() ? n.Scalar() : std::string();
  char* end = nullptr;
  const double v = text.empty() ? NAN : std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(v))
    ctx.error(n, what + ": expected a number from " + shown(lo) + " to " + shown(hi) + ", found \"" + text + "\"");
  if (v < lo || v > hi) ctx.error(n, what + ": expected a number from " + shown(lo) + " to " + shown(hi) + ", found " + text);
  return v;
}

int seconds_as_frames(ScriptContext& ctx, const YAML::Node& n, const std::string& what) {
  const double seconds = number_arg(ctx, n, what + " (seconds)", 0, k_max_script_seconds);
  return ctx.frames_for(seconds);
}

int frames_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what) {
  const double frames = number_arg(ctx, n, what, 0, k_max_script_frames);
  if (frames != std::floor(frames)) ctx.error(n, what + ": expected a whole number of frames, found " + n.Scalar());
  return static_cast<int>(frames);
}

bool read_script_file(const std::filesystem::path& file, std::string& text, std::string& error) {
  const std::string name = file.string();
  // Non-blocking: a pipe with no writer must not hold the run; checked once open.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = name + ": cannot read the script: " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = name + ": cannot read the script: not a regular file";
    return false;
  }
  text.clear();
  char buf[16384];
  for (;;) {
    ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = name + ": cannot read the script: " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    text.append(buf, static_cast<std::size_t>(got));
    if (text.size() > k_max_script_bytes) {
      ::close(fd);
      error = name + ": cannot read the script: larger than " + std::to_string(k_max_script_bytes) + " bytes";
      return false;
    }
  }
  ::close(fd);
  return true;
}

}  // namespace engine
