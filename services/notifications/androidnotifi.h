#pragma once
// The game's side of the phone's local notifications on the channel
// "channel_id": it asks for the permission to post, registers the channel and
// schedules notifications a number of minutes ahead.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace platform {
class NotificationService;
}

class androidnotifi : public engine::Behaviour {
 public:
  static constexpr const char* channel_id = "channel_id";

  // Asks the user for the permission to post notifications, unless it is granted.
  void askperission();
  // Registers "channel_id" ("Default Channel", "Generic notifications", default importance, no group).
  void registernotificationchannel();
  // Schedules `Title` / `Text` on "channel_id", shown `FireTime` minutes from now; no icon.
  void SendNotification(const std::string& Title, const std::string& Text, int FireTime);

  static void describe(engine::Describe<androidnotifi>& d) {
    d.NS_OP(askperission).NS_OP(registernotificationchannel);
  }

 private:
  platform::NotificationService* service();
};
