#pragma once
// A camera zone: the second camera, which the cable does not feed.
#include "chapter/chapters/CameraZone.h"

class Zone2 : public chapter::CameraZone {
 public:
  Zone2() : CameraZone(false) {}
  static void describe(engine::Describe<Zone2>& d) { d.spawns("UI/IcoCamera").looks_up("Canvas"); }
};
