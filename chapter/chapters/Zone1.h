#pragma once
// A camera zone: the camera of the hall, switched off once the red cable is cut.
#include "chapter/chapters/CameraZone.h"

class Zone1 : public chapter::CameraZone {
 public:
  Zone1() : CameraZone(true) {}
  static void describe(engine::Describe<Zone1>& d) { d.spawns("UI/IcoCamera").looks_up("Canvas"); }
};
