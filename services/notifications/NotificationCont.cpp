/*
 * Schedules notifications by filling in a record and passing it to the run's service, which is
 * fetched anew for each operation. Without a service every operation does nothing beyond the
 * logged warning.
 */
#include "services/notifications/NotificationCont.h"

#include "platform/notify/NotificationService.h"
#include "services/notifications/NotificationAccess.h"

platform::NotificationService* NotificationCont::service() {
  return services::notification_service(*this, "NotificationCont");
}

void NotificationCont::on_create() {
  if (platform::NotificationService* s = service()) services::ask_post_permission(*s);
}

void NotificationCont::RegisterDefaultChannel() {
  if (platform::NotificationService* s = service()) services::register_default_channel(*s, channel_id);
}

void NotificationCont::SendNotification(const std::string& title, const std::string& message, int delayInSeconds) {
  platform::NotificationService* s = service();
  if (!s) return;
  // Checked on every send, so the channel is registered on first use and again if the hub has
  // replaced its service.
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
