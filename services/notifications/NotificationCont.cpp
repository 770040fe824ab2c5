#include "services/notifications/NotificationCont.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/notify/NotificationService.h"
#include "services/platform/PlatformHub.h"

platform::NotificationService* NotificationCont::service() {
  if (auto* hub = engine().system<services::PlatformHub>()) return &hub->notifications();
  log().warning("NotificationCont: this run has no platform services; notifications are off");
  return nullptr;
}

void NotificationCont::on_create() {
  platform::NotificationService* s = service();
  if (s && !s->permission_granted(platform::NotificationService::post_permission))
    s->request_permission(platform::NotificationService::post_permission);
}

void NotificationCont::RegisterDefaultChannel() {
  if (platform::NotificationService* s = service())
    s->register_channel({channel_id, "Default Channel", "Generic notifications", "",
                         platform::NotificationImportance::Default});
}

void NotificationCont::SendNotification(const std::string& title, const std::string& message, int delayInSeconds) {
  platform::NotificationService* s = service();
  if (!s) return;
  if (!s->channel(channel_id)) RegisterDefaultChannel();
  platform::Notification n;
  n.title = title;
  n.text = message;
  n.small_icon = "default";
  n.large_icon = "default";
  n.channel = channel_id;
  n.fire_time = s->fire_time_in(static_cast<double>(delayInSeconds));
  s->send(std::move(n));
}
