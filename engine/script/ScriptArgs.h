#pragma once
// Checked arguments of session-script steps and expectations. A value past a
// sane limit (a second count that would overflow the frame counter, a step
// so small that a wait runs for hours, an axis pushed to 1e38, not a number,
// a flag that is neither true nor false) is a script error at the value's
// line, never a default that runs on, or a run of 0 frames that passes.
#include <yaml-cpp/yaml.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class ScriptContext;

// A day of game time, and the frames it holds at a 1/60 s step and then some.
inline constexpr double k_max_script_seconds = 86400;
inline constexpr int k_max_script_frames = 10'000'000;
// The shortest and longest frame a script may ask for (`step:`).
inline constexpr double k_min_script_step = 1e-4;
inline constexpr double k_max_script_step = 1;
// Largest script file read.
inline constexpr std::uintmax_t k_max_script_bytes = 4u * 1024u * 1024u;
// Screen pixels (a pointer, a touch, a drag): finite, within a bound no
// screen reaches.
inline constexpr double k_max_screen_coordinate = 1e6;
// The largest screen side a device may have.
inline constexpr int k_max_screen_side = 16384;

struct AxisSpec;

// A finite number in [lo, hi] at `n`; otherwise a script error naming `what`.
double number_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what, double lo, double hi);
// Seconds of game time (0 .. k_max_script_seconds) as frames at the script's step.
int seconds_as_frames(ScriptContext& ctx, const YAML::Node& n, const std::string& what);
// A whole number of frames (0 .. k_max_script_frames).
int frames_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what);
// Any finite number (a bound an expectation compares with).
double finite_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what);
// A whole number written in digits, 0 .. hi (a seed, a frame number).
std::uint64_t whole_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what, std::uint64_t hi);
// true or false, nothing else.
bool bool_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what);
// An axis the touch-input layer knows, by its name at `name`.
const AxisSpec& axis_arg(ScriptContext& ctx, const YAML::Node& name);
// A value for that axis, within its limit.
float axis_value_arg(ScriptContext& ctx, const AxisSpec& axis, const YAML::Node& n, const std::string& what);
// A screen point [x, y] in pixels.
Vec2 screen_point_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what);
// A screen size [width, height] in pixels, each 1 .. k_max_screen_side.
void screen_size_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what, int& width, int& height);

// Reads a script file: a regular file of at most k_max_script_bytes (not a
// pipe, a device or a folder). False with `error` set otherwise.
bool read_script_file(const std::filesystem::path& file, std::string& text, std::string& error);

}  // namespace engine
