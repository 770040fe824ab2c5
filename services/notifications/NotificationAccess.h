#pragma once
// What the notification behaviours share: the run's notification service,
// the permission question and the default-importance channel.
#include <string>

namespace engine {
class Behaviour;
}
namespace platform {
class NotificationService;
}

namespace services {

// The run's notification service; null (with one warning naming `who`) when
// the run has no platform services.
platform::NotificationService* notification_service(engine::Behaviour& who, const char* who_name);
// Asks for the permission to post notifications unless it is granted.
void ask_post_permission(platform::NotificationService& service);
// Registers `id` as "Default Channel" / "Generic notifications", default importance, no group.
void register_default_channel(platform::NotificationService& service, const std::string& id);

}  // namespace services
