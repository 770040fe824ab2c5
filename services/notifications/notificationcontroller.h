#pragma once
// Drives `androidnotifi` once when its scene starts: asks for the permission,
// registers the channel and schedules "hello" / "hello mirt" one minute
// ahead. Every start of the scene schedules one more.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "services/notifications/androidnotifi.h"

class notificationcontroller : public engine::Behaviour {
 public:
  engine::Ref<::androidnotifi> androidnotifi;

  void on_first_frame() override;

  static void describe(engine::Describe<notificationcontroller>& d) { d.NS_FIELD(androidnotifi).required(); }
};
