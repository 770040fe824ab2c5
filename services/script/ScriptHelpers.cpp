/*
 * Turns YAML nodes of a session script into checked values and compares them with what a run
 * holds. A failed comparison comes back as a return value, while a malformed script goes to
 * ctx.error at the offending node. The code counts on ctx.error not returning: script_hub
 * dereferences the very pointer it has just reported as null.
 */
#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Value.h"
#include "engine/script/ScriptContext.h"
#include "services/platform/PlatformHub.h"
#include "services/script/ServiceScriptCommands.h"

namespace services {

PlatformHub& script_hub(engine::ScriptContext& ctx, const YAML::Node& at) {
  auto* hub = ctx.engine().system<PlatformHub>();
  if (!hub) ctx.error(at, "this run has no platform services (services::install_services was not called)");
  return *hub;
}

namespace {
// NaN fails the floor comparison, since it equals nothing, and infinity fails the upper bound, so
// neither reaches the cast.
long long whole_number(engine::ScriptContext& ctx, const YAML::Node& n) {
  engine::Value v = ctx.value_of(n);
  double d = v.number();
  // Every count up to 2^53 is exact as a number, and fits a long long.
  if (!v.is<double>() || d < 0 || d > 9007199254740992.0 || std::floor(d) != d)
    ctx.error(n, "expected a whole number from 0 to 9007199254740992");
  return static_cast<long long>(d);
}
}  // namespace

std::optional<std::string> check_count(engine::ScriptContext& ctx, long long got, const YAML::Node& want) {
  if (want.IsMap()) {
    bool any = false;
    // The first broken bound ends the check: 3 against {at_least: 1, at_most: 2} passes the first
    // and returns "3, expected at most 2".
    for (auto it : want) {
      const std::string key = it.first.Scalar();
      const long long n = whole_number(ctx, it.second);
      any = true;
      if (key == "at_least") {
        if (got < n) return std::to_string(got) + ", expected at least " + std::to_string(n);
      } else if (key == "at_most") {
        if (got > n) return std::to_string(got) + ", expected at most " + std::to_string(n);
      } else {
        ctx.error(it.first, "unknown bound \"" + key + "\" (expected at_least or at_most)");
      }
    }
    if (!any) ctx.error(want, "expected a number or {at_least: N, at_most: N}");
    return std::nullopt;
  }
  const long long n = whole_number(ctx, want);
  if (got != n) return std::to_string(got) + ", expected " + std::to_string(n);
  return std::nullopt;
}

std::optional<double> number_in(const std::string& text) {
  // strtod consumes nothing of an empty text and leaves end on the terminator, which would pass
  // the test below as 0.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  double d = std::strtod(text.c_str(), &end);
  if (!end || *end != '\0') return std::nullopt;
  return d;
}

bool stored_value_matches(engine::ScriptContext& ctx, const std::string& stored_text,
                          std::optional<double> stored_number, const YAML::Node& want) {
  engine::Value w = ctx.value_of(want);
  // The tolerance absorbs float rounding: 0.4 kept as a float is about 0.400000006 and still
  // matches.
  if (auto* d = w.get_if<double>()) return stored_number && std::fabs(*stored_number - *d) <= 1e-4;
  if (auto* b = w.get_if<bool>()) return !stored_number && stored_text == (*b ? "true" : "false");
  if (auto* s = w.get_if<std::string>()) return stored_text == *s;
  ctx.error(want, "expected a number or a text to compare with");
  return false;
}

}  // namespace services
