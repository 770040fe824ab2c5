#pragma once
// Reading the vector, number and flag arguments of script steps and expectations: vectors, numbers
// and flags with the line of the value in errors, and vectors as text.
#include <yaml-cpp/yaml.h>

#include <cstdio>
#include <string>

#include "engine/core/Math.h"
#include "engine/script/ScriptContext.h"

namespace engine::value_args {

inline std::string text(Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[%.4g, %.4g, %.4g]", v.x, v.y, v.z);
  return buf;
}

inline Vec3 vec3(ScriptContext& ctx, const YAML::Node& n, const char* what) {
  if (!n.IsSequence() || n.size() != 3) ctx.error(n, std::string(what) + ": expected [x, y, z]");
  try {
    return {n[0].as<float>(), n[1].as<float>(), n[2].as<float>()};
  } catch (const YAML::Exception&) {
    ctx.error(n, std::string(what) + ": expected three numbers");
  }
  return {};
}

inline float number(ScriptContext& ctx, const YAML::Node& n, const char* what) {
  try {
    return n.as<float>();
  } catch (const YAML::Exception&) {
    ctx.error(n, std::string(what) + ": expected a number");
  }
  return 0;
}

inline bool boolean(ScriptContext& ctx, const YAML::Node& n, const char* what) {
  try {
    return n.as<bool>();
  } catch (const YAML::Exception&) {
    ctx.error(n, std::string(what) + ": expected true or false");
  }
  return false;
}

}  // namespace engine::value_args
