#include "engine/script/ScriptArgs.h"

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "engine/core/Files.h"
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
  std::string why;
  if (read_whole_file(file, text, k_max_script_bytes, &why)) return true;
  error = file.string() + ": cannot read the script: " + why;
  return false;
}

}  // namespace engine
