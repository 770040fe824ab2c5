/*
 * Lets a session script choose the answer to permission requests and check what the
 * NotificationService holds. The expectation goes over its map twice: the first pass gathers
 * filters such as channel or due_in, the second checks counts and states, so the order of keys in
 * the script does not matter. Filters narrow the scheduled and delivered counts but not the
 * channel and permission checks.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/script/ScriptContext.h"
#include "platform/notify/NotificationService.h"
#include "services/platform/PlatformHub.h"
#include "services/script/ServiceScriptCommands.h"

namespace services {

namespace {

// A missing or non-scalar node gives an empty text, which the text filters below treat as not set.
std::string scalar(const YAML::Node& n) { return n && n.IsScalar() ? n.Scalar() : std::string(); }

// The setting and the expectation share this reader, so `what` carries the full key for the error
// text.
bool flag(engine::ScriptContext& ctx, const YAML::Node& n, const std::string& what) {
  try {
    return n.as<bool>();
  } catch (const YAML::Exception&) {
    ctx.error(n, what + ": expected true or false");
  }
  return false;
}

// notifications: {grant: false}: the user's answer when the game asks for a permission.
void notifications_setting(engine::ScriptContext& ctx, const YAML::Node& v) {
  PlatformHub& hub = script_hub(ctx, v);
  if (!v.IsMap()) ctx.error(v, "notifications: expected a map such as {grant: false}");
  // Begins with default settings and not the current ones, unlike ads:, so a map without grant
  // puts the default answer back.
  platform::NotificationSettings settings;
  for (auto it : v) {
    const std::string key = scalar(it.first);
    if (key == "grant") settings.grant_on_request = flag(ctx, it.second, "notifications.grant");
    else ctx.error(it.first, "unknown notifications setting \"" + key + "\" (expected grant)");
  }
  hub.set_notification_settings(settings);
}

// expect: {notifications: {scheduled: 1, channel: channel_id, ...}}.
std::optional<std::string> notifications_expectation(engine::ScriptContext& ctx, const YAML::Node& a) {
  PlatformHub& hub = script_hub(ctx, a);
  if (!a.IsMap()) ctx.error(a, "notifications: expected a map such as {scheduled: 1, channel: channel_id}");
  const platform::NotificationService& service = hub.notifications();

  // Filters for the counts.
  std::string channel, title, text, icon;
  // Optional, so that 0 (due now) still counts as a filter and differs from no filter at all.
  std::optional<double> due_in;  // seconds from now, within a second
  for (auto it : a) {
    const std::string key = scalar(it.first);
    if (key == "channel") channel = scalar(it.second);
    else if (key == "title") title = scalar(it.second);
    else if (key == "text") text = scalar(it.second);
    else if (key == "icon") icon = scalar(it.second);
    else if (key == "due_in") {
      due_in = number_in(scalar(it.second));
      if (!due_in) ctx.error(it.second, "notifications.due_in: expected seconds");
    }
  }
  // Counts the notes that pass all filters at once; an unset filter lets everything through. An
  // icon must match both the small and the large icon. The due time is measured from the service's
  // clock at the moment of the check: with now at 100 and due_in 60, fire times from 159 to 161
  // match.
  auto count = [&](const std::vector<platform::Notification>& list) {
    long long n = 0;
    for (const auto& note : list)
      if ((channel.empty() || note.channel == channel) && (title.empty() || note.title == title) &&
          (text.empty() || note.text == text) &&
          (icon.empty() || (note.small_icon == icon && note.large_icon == icon)) &&
          (!due_in || std::abs(note.fire_time - service.now() - *due_in) <= 1.0))
        ++n;
    return n;
  };
  // Spells out the filters for failure messages: channel c1 with due_in 60 gives " on c1 due in 60
  // s". The closing check also uses this text to tell whether a filter was given, so a new filter
  // needs its part here.
  std::string filter;
  if (!channel.empty()) filter += " on " + channel;
  if (!title.empty()) filter += " titled \"" + title + "\"";
  if (!text.empty()) filter += " saying \"" + text + "\"";
  if (!icon.empty()) filter += " with icons \"" + icon + "\"";
  if (due_in) filter += " due in " + scalar(a["due_in"]) + " s";

  bool counted = false;
  for (auto it : a) {
    const std::string key = scalar(it.first);
    // The first pass has taken these keys; without the skip they would end in the unknown-key
    // error. A new filter key must be added in both passes.
    if (key == "channel" || key == "title" || key == "text" || key == "icon" || key == "due_in") continue;
    if (key == "scheduled" || key == "delivered") {
      // Switches off the closing rule that filters need a scheduled match. That lets `scheduled:
      // 0` with a title pass when no such notification is waiting.
      counted = true;
      const long long got = count(key == "scheduled" ? service.scheduled() : service.delivered());
      if (auto wrong = check_count(ctx, got, it.second)) return key + filter + ": " + *wrong;
    } else if (key == "registered") {
      std::vector<std::string> ids;
      // Accepts a single id or a list. With a list every id must be registered, and the message
      // names the first that is not.
      if (it.second.IsSequence())
        for (auto id : it.second) ids.push_back(scalar(id));
      else
        ids.push_back(scalar(it.second));
      for (const auto& id : ids)
        if (!service.channel(id)) return "no channel \"" + id + "\" is registered";
    } else if (key == "permission_granted") {
      const bool want = flag(ctx, it.second, "notifications.permission_granted");
      // Reads the permission's present state in the service, not the scripted grant, which only
      // decides the answer to a request.
      const bool got = service.permission_granted(platform::NotificationService::post_permission);
      if (got != want) return std::string("the permission is ") + (got ? "granted" : "not granted");
    } else if (key == "permission_requests") {
      if (auto wrong = check_count(ctx, service.permission_requests_shown(), it.second))
        return "permission requests shown: " + *wrong;
    } else {
      ctx.error(it.first, "unknown notifications expectation \"" + key +
                               "\" (expected scheduled, delivered, channel, title, text, icon, due_in, registered, "
                               "permission_granted or permission_requests)");
    }
  }
  // Filters alone ask for at least one scheduled notification that matches.
  if (!counted && !filter.empty() && count(service.scheduled()) == 0) return "no notification scheduled" + filter;
  // An empty map also ends here and passes, as it sets no filter and asks for no count.
  return std::nullopt;
}

}  // namespace

void add_notification_script_commands(engine::ScriptCommands& commands) {
  // The player's answer to the permission prompt.
  commands.add_setting("notifications", notifications_setting, engine::Played::yes);
  commands.add_expectation("notifications", notifications_expectation);
}

}  // namespace services
