/*
 * Wraps the shared permission and channel helpers and builds notifications timed in minutes.
 * SendNotification does not register the channel itself, so callers run
 * registernotificationchannel first.
 */
#include "services/notifications/androidnotifi.h"

#include "platform/notify/NotificationService.h"
#include "services/notifications/NotificationAccess.h"

platform::NotificationService* androidnotifi::service() { return services::notification_service(*this, "androidnotifi"); }

void androidnotifi::askperission() {
  if (platform::NotificationService* s = service()) services::ask_post_permission(*s);
}

void androidnotifi::registernotificationchannel() {
  if (platform::NotificationService* s = service()) services::register_default_channel(*s, channel_id);
}

void androidnotifi::SendNotification(const std::string& Title, const std::string& Text, int FireTime) {
  platform::NotificationService* s = service();
  if (!s) return;
  platform::Notification n;
  n.title = Title;
  n.text = Text;
  n.channel = channel_id;
  // Minutes become seconds, 1 giving 60.0; converting to double before multiplying avoids integer
  // overflow for large values.
  n.fire_time = s->fire_time_in(static_cast<double>(FireTime) * 60.0);
  s->send(std::move(n));
}
