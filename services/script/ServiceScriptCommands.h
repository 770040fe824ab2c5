#pragma once
// Session-script settings, steps and expectations on the platform services
// (docs/session-scripts-services.md).
#include <yaml-cpp/yaml.h>

#include <optional>
#include <string>

namespace engine {
class ScriptCommands;
class ScriptContext;
}  // namespace engine

namespace platform {
class WebRequest;
}

namespace services {

class PlatformHub;

// ads: and ad_front: settings, the ad: step, the ads expectation.
void add_ad_script_commands(engine::ScriptCommands& commands);
// store: and config: settings, the setting and saved expectations.
void add_store_script_commands(engine::ScriptCommands& commands);
// notifications: setting and expectation.
void add_notification_script_commands(engine::ScriptCommands& commands);
// web: setting (replay mode) and step (a recorded answer), the check at the
// end of a replay that no request is left without its answer.
void add_web_script_commands(engine::ScriptCommands& commands);
// The `web:` step that gives a request the result it has now (recordings).
std::string web_answer_step(const platform::WebRequest& request);
// The `web:` step that leaves a request waiting at the end of a replay.
std::string web_waiting_step(int request);

// The run's hub; a script error at `at` when the run has none.
PlatformHub& script_hub(engine::ScriptContext& ctx, const YAML::Node& at);

// Checks a count against `want`: a number, or {at_least: N, at_most: N}.
// Returns what was wrong ("3, expected 1"), or nothing.
std::optional<std::string> check_count(engine::ScriptContext& ctx, long long got, const YAML::Node& want);

// Whether a stored value matches the script's `want`: a number (`stored_number`
// when the value is one) within 1e-4, a text exactly.
bool stored_value_matches(engine::ScriptContext& ctx, const std::string& stored_text,
                          std::optional<double> stored_number, const YAML::Node& want);
// The number a text holds when it is nothing but one ("2", "0.4").
std::optional<double> number_in(const std::string& text);

}  // namespace services
