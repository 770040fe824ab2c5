/*
 * Runs the permission, channel and send steps in that order on the first frame, or only warns when
 * the reference is unset.
 */
#include "services/notifications/notificationcontroller.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void notificationcontroller::on_first_frame() {
  if (!androidnotifi) {
    log().warning("notificationcontroller on \"" + object().name() + "\": androidnotifi is not set; nothing is scheduled");
    return;
  }
  androidnotifi->askperission();
  androidnotifi->registernotificationchannel();
  androidnotifi->SendNotification("hello", "hello mirt", 1);
}
