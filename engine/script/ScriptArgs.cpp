/*
 * Turns script nodes into checked C++ values and reports bad ones through ctx.error, which throws,
 * so code after a check can rely on it. number_arg does the parsing and range test that the frame,
 * seconds, axis and screen readers build on. Readers of a single scalar treat a missing or
 * non-scalar node as empty text, which then fails their test. read_script_file stands apart: it
 * reports failure by its return value and a message.
 */
#include "engine/script/ScriptArgs.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/script/ScriptContext.h"

namespace engine {

namespace {
std::string shown(double v) {
  std::ostringstream s;
  // The default six digits would print 10000000 as 1e+07; fifteen keep a limit readable in the
  // message.
  s << std::setprecision(15) << v;
  return s.str();
}
}  // namespace

double number_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what, double lo, double hi) {
  const std::string text = n && n.IsScalar() ? n.Scalar() : std::string();
  char* end = nullptr;
  const double v = text.empty() ? NAN : std::strtod(text.c_str(), &end);
  // The empty test must come first: strtod was not called then, and `end` is still null. Trailing
  // text as in "5s" leaves `end` short of the terminator, while "inf", "nan" and an overflowing
  // 1e999 fail isfinite.
  if (text.empty() || *end != '\0' || !std::isfinite(v))
    ctx.error(n, what + ": expected a number from " + shown(lo) + " to " + shown(hi) + ", found \"" + text + "\"");
  // Both bounds are allowed values. NaN would slip through these comparisons, so it has to be
  // refused above.
  if (v < lo || v > hi) ctx.error(n, what + ": expected a number from " + shown(lo) + " to " + shown(hi) + ", found " + text);
  return v;
}

int seconds_as_frames(ScriptContext& ctx, const YAML::Node& n, const std::string& what) {
  const double seconds = number_arg(ctx, n, what + " (seconds)", 0, k_max_script_seconds);
  return ctx.frames_for(seconds);
}

int frames_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what) {
  const double frames = number_arg(ctx, n, what, 0, k_max_script_frames);
  // The value is parsed as a double, so 1e3 passes as 1000 and 2.5 is refused. The range already
  // checked makes the cast to int fit.
  if (frames != std::floor(frames)) ctx.error(n, what + ": expected a whole number of frames, found " + n.Scalar());
  return static_cast<int>(frames);
}

double finite_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what) {
  const std::string text = n && n.IsScalar() ? n.Scalar() : std::string();
  char* end = nullptr;
  const double v = text.empty() ? NAN : std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(v)) ctx.error(n, what + ": expected a number, found \"" + text + "\"");
  return v;
}

std::uint64_t whole_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what, std::uint64_t hi) {
  const std::string text = n && n.IsScalar() ? n.Scalar() : std::string();
  std::uint64_t v = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // Parsing straight to an integer keeps large values exact; 9007199254740993 would be rounded by
  // a double. Overflow sets ec, and leftover text, as in 1e3, leaves ptr before last.
  auto [ptr, ec] = std::from_chars(first, last, v);
  if (text.empty() || text[0] == '-' || text[0] == '+' || ec != std::errc() || ptr != last || v > hi)
    ctx.error(n, what + ": expected a whole number from 0 to " + std::to_string(hi) + ", found \"" + text + "\"");
  return v;
}

bool bool_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what) {
  const std::string text = n && n.IsScalar() ? n.Scalar() : std::string();
  if (text == "true") return true;
  if (text == "false") return false;
  ctx.error(n, what + ": expected true or false, found \"" + text + "\"");
}

const AxisSpec& axis_arg(ScriptContext& ctx, const YAML::Node& name) {
  const std::string text = name && name.IsScalar() ? name.Scalar() : std::string();
  const AxisSpec* axis = find_axis(text);
  if (!axis) ctx.error(name, "no axis \"" + text + "\" (expected " + axis_names() + ")");
  return *axis;
}

float axis_value_arg(ScriptContext& ctx, const AxisSpec& axis, const YAML::Node& n, const std::string& what) {
  // The limit applies both ways: an axis with limit 1 takes -1 to 1.
  return float(number_arg(ctx, n, what, -axis.limit, axis.limit));
}

Vec2 screen_point_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what) {
  if (!n.IsSequence() || n.size() != 2) ctx.error(n, what + ": expected [x, y]");
  return {float(number_arg(ctx, n[0], what, -k_max_screen_coordinate, k_max_screen_coordinate)),
          float(number_arg(ctx, n[1], what, -k_max_screen_coordinate, k_max_screen_coordinate))};
}

void screen_size_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what, int& width, int& height) {
  if (!n.IsSequence() || n.size() != 2) ctx.error(n, what + ": expected [width, height] in pixels");
  const double w = number_arg(ctx, n[0], what + " width", 1, k_max_screen_side);
  const double h = number_arg(ctx, n[1], what + " height", 1, k_max_screen_side);
  if (w != std::floor(w) || h != std::floor(h)) ctx.error(n, what + ": expected whole pixels");
  // Written only once both sides have passed, so a refused size leaves the caller's width and
  // height as they were.
  width = int(w);
  height = int(h);
}

bool read_script_file(const std::filesystem::path& file, std::string& text, std::string& error) {
  std::string why;
  // `error` is set only on failure; success leaves it untouched.
  if (read_whole_file(file, text, k_max_script_bytes, &why)) return true;
  error = file.string() + ": cannot read the script: " + why;
  return false;
}

}  // namespace engine
