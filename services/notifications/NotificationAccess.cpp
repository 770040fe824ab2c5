/*
 * Gives the notification behaviours one route to the hub's service and the setup steps they share.
 * The helpers take a reference, so callers test the pointer for null first.
 */
#include "services/notifications/NotificationAccess.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/notify/NotificationService.h"
#include "services/platform/PlatformHub.h"

namespace services {

platform::NotificationService* notification_service(engine::Behaviour& who, const char* who_name) {
  // The hub owns the service and builds a new one when it changes data folder, so fetch the
  // pointer per use instead of storing it.
  if (auto* hub = who.engine().system<PlatformHub>()) return &hub->notifications();
  who.log().warning(std::string(who_name) + ": this run has no platform services; notifications are off");
  return nullptr;
}

void ask_post_permission(platform::NotificationService& service) {
  if (!service.permission_granted(platform::NotificationService::post_permission))
    service.request_permission(platform::NotificationService::post_permission);
}

void register_default_channel(platform::NotificationService& service, const std::string& id) {
  service.register_channel({id, "Default Channel", "Generic notifications", "", platform::NotificationImportance::Default});
}

}  // namespace services
