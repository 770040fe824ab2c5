#include "services/notifications/androidnotifi.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/notify/NotificationService.h"
#include "services/platform/PlatformHub.h"

platform::NotificationService* androidnotifi::service() {
  if (auto* hub = engine().system<services::PlatformHub>()) return &hub->notifications();
  log().warning("androidnotifi: this run has no platform services; notifications are off");
  return nullptr;
}

void androidnotifi::askperission() {
  platform::NotificationService* s = service();
  if (s && !s->permission_granted(platform::NotificationService::post_permission))
    s->request_permission(platform::NotificationService::post_permission);
}

void androidnotifi::registernotificationchannel() {
  if (platform::NotificationService* s = service())
    s->register_channel({channel_id, "Default Channel", "Generic notifications", "",
                         platform::NotificationImportance::Default});
}

void androidnotifi::SendNotification(const std::string& Title, const std::string& Text, int FireTime) {
  platform::NotificationService* s = service();
  if (!s) return;
  platform::Notification n;
  n.title = Title;
  n.text = Text;
  n.channel = channel_id;
  n.fire_time = s->fire_time_in(static_cast<double>(FireTime) * 60.0);
  s->send(std::move(n));
}
