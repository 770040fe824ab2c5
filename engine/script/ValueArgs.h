#pragma once
// Reading the vector, number and flag arguments of script steps and expectations: vectors, numbers
// and flags with the line of the value in errors, and vectors as text.
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Math.h"
#include "engine/script/ScriptArgs.h"
#include "engine/script/ScriptContext.h"

namespace engine::value_args {

inline std::string text(Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[%.4g, %.4g, %.4g]", v.x, v.y, v.z);
  return buf;
}

// A finite float (not .nan, .inf or 1e39).
inline bool finite_float(const YAML::Node& n, float& out) {
  try {
    out = n.as<float>();
  } catch (const YAML::Exception&) {
    return false;
  }
  return std::isfinite(out);
}

inline Vec3 vec3(ScriptContext& ctx, const YAML::Node& n, const char* what) {
  if (!n.IsSequence() || n.size() != 3) ctx.error(n, std::string(what) + ": expected [x, y, z]");
  Vec3 v;
  if (!finite_float(n[0], v.x) || !finite_float(n[1], v.y) || !finite_float(n[2], v.z))
    ctx.error(n, std::string(what) + ": expected three numbers");
  return v;
}

inline float number(ScriptContext& ctx, const YAML::Node& n, const char* what) {
  float v = 0;
  if (!finite_float(n, v)) ctx.error(n, std::string(what) + ": expected a number");
  return v;
}

inline bool boolean(ScriptContext& ctx, const YAML::Node& n, const char* what) { return bool_arg(ctx, n, what); }

}  // namespace engine::value_args
