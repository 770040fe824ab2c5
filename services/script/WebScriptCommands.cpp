// Web answers in session scripts. A recorded session replays the answers the
// real network gave it: `web: replay` among the settings puts the run's web
// client in replay mode (nothing is sent; every request waits), and each
// `web:` step hands one request the answer it got in the recording, at the
// start of the next frame, as the recording's frame had it.
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/script/InputRecorder.h"
#include "engine/script/ScriptArgs.h"
#include "engine/script/ScriptContext.h"
#include "platform/web/WebClient.h"
#include "services/platform/PlatformHub.h"
#include "services/script/ServiceScriptCommands.h"

namespace services {

namespace {

std::string scalar(const YAML::Node& n) { return n && n.IsScalar() ? n.Scalar() : std::string(); }

int whole(engine::ScriptContext& ctx, const YAML::Node& n, const std::string& what, double lo, double hi) {
  const double v = engine::number_arg(ctx, n, what, lo, hi);
  if (std::floor(v) != v) ctx.error(n, what + ": expected a whole number, found " + scalar(n));
  return static_cast<int>(v);
}

// An error text of the transfer library as a script can hold it: bytes that
// are not plain ASCII become "?" (a recording is UTF-8 text).
std::string printable(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  return out;
}

// web: replay: the run's requests wait for the script's answers.
void web_setting(engine::ScriptContext& ctx, const YAML::Node& v) {
  PlatformHub& hub = script_hub(ctx, v);
  if (scalar(v) != "replay")
    ctx.error(v, "web: expected replay (the run's web requests are answered by the script's web: steps)");
  hub.web().set_replay(true);
}

// web: {request: N, status: S} | {request: N, error: "text"} | {request: N, waiting: true}
void web_step(engine::ScriptContext& ctx, const YAML::Node& a) {
  PlatformHub& hub = script_hub(ctx, a);
  platform::WebClient& web = hub.web();
  if (!a.IsMap() || !a["request"])
    ctx.error(a, "web: expected {request: N, status: S}, {request: N, error: \"text\"} or {request: N, waiting: true}");
  engine::only_keys(ctx, a, {"request", "status", "error", "waiting"});
  if (!web.replaying())
    ctx.error(a, "web: a step that answers a request needs the setting web: replay (the run sends real requests)");
  const int index = whole(ctx, a["request"], "web.request", 1, 1e9);
  const int given = (a["status"] ? 1 : 0) + (a["error"] ? 1 : 0) + (a["waiting"] ? 1 : 0);
  if (given != 1) ctx.error(a, "web: expected one of status, error or waiting beside request");
  const std::uint64_t frame = ctx.engine().time().frame + 1;
  if (a["waiting"]) {
    if (scalar(a["waiting"]) != "true") ctx.error(a["waiting"], "web.waiting: expected true");
    // The recording ended with this request in flight: so does the replay.
    if (std::string why = web.leave_unanswered(index); !why.empty())
      ctx.fail(a, "the replay drifts at frame " + std::to_string(frame - 1) + ": the recording ended with web request " +
                      std::to_string(index) + " waiting for its answer, but " + why);
    return;
  }
  platform::WebResult result;
  if (a["status"]) {
    result.kind = platform::WebResult::Kind::HttpStatus;
    result.status = whole(ctx, a["status"], "web.status", 0, 999);
  } else {
    if (!a["error"].IsScalar()) ctx.error(a["error"], "web.error: expected the error's text");
    result.error = a["error"].Scalar();
  }
  if (std::string why = web.answer(index, std::move(result)); !why.empty())
    ctx.fail(a, "the replay drifts at frame " + std::to_string(frame) + ": the recording answers web request " +
                    std::to_string(index) + " in this frame, but " + why);
}

// At the end of a replay, every request the run made has had its answer or
// was left waiting as the recording was.
std::optional<std::string> web_finish(engine::ScriptContext& ctx) {
  auto* hub = ctx.engine().system<PlatformHub>();
  if (!hub || !hub->web().replaying()) return std::nullopt;
  for (const auto& r : hub->web().waiting()) {
    if (hub->web().left_unanswered(r->index())) continue;
    return "the replay ends at frame " + std::to_string(ctx.engine().time().frame) + " with web request " +
           std::to_string(r->index()) + " (made in frame " + std::to_string(r->sent_frame()) + ", GET " + r->url() +
           ") unanswered: the script holds no answer for it (a web: step, or {request: " +
           std::to_string(r->index()) + ", waiting: true} where the recording ended with it in flight)";
  }
  return std::nullopt;
}

}  // namespace

std::string web_answer_step(const platform::WebRequest& request) {
  const std::string n = std::to_string(request.index());
  const platform::WebResult& r = request.result();
  if (r.network_error()) return "web: {request: " + n + ", error: " + engine::yaml_quoted(printable(r.error)) + "}";
  return "web: {request: " + n + ", status: " + std::to_string(r.status) + "}";
}

std::string web_waiting_step(int request) { return "web: {request: " + std::to_string(request) + ", waiting: true}"; }

void add_web_script_commands(engine::ScriptCommands& commands) {
  // The network's answers are the world's doing, not the player's: a played
  // script may carry them (a recording does).
  commands.add_setting("web", web_setting, engine::Played::yes);
  commands.add_step("web", web_step, engine::Played::yes);
  commands.add_finish_check(web_finish);
}

}  // namespace services
