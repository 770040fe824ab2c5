#pragma once
// Checked numeric arguments of session-script steps. A value past a sane
// limit (a second count that would overflow the frame counter, a step so
// small that a wait runs for hours, not a number) is a script error at the
// value's line, never a run of 0 frames that passes.
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <string>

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

// A finite number in [lo, hi] at `n`; otherwise a script error naming `what`.
double number_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what, double lo, double hi);
// Seconds of game time (0 .. k_max_script_seconds) as frames at the script's step.
int seconds_as_frames(ScriptContext& ctx, const YAML::Node& n, const std::string& what);
// A whole number of frames (0 .. k_max_script_frames).
int frames_arg(ScriptContext& ctx, const YAML::Node& n, const std::string& what);

// Reads a script file: a regular file of at most k_max_script_bytes (not a
// pipe, a device or a folder). False with `error` set otherwise.
bool read_script_file(const std::filesystem::path& file, std::string& text, std::string& error);

}  // namespace engine
