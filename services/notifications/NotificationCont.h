#pragma once
// A second way to post local notifications, on the channel
// "default_channel": it asks for the permission when it is created, and
// SendNotification schedules a notification some seconds ahead with the
// "default" small and large icons. The channel is registered before the first
// notification is sent on it, so that the service shows it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace platform {
class NotificationService;
}

class NotificationCont : public engine::Behaviour {
 public:
  static constexpr const char* channel_id = "default_channel";

  void on_create() override;
  void SendNotification(const std::string& title, const std::string& message, int delayInSeconds);

  static void describe(engine::Describe<NotificationCont>& d) { (void)d; }

 private:
  void RegisterDefaultChannel();
  platform::NotificationService* service();
};
