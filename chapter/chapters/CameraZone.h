#pragma once
// A camera zone: the player walking in while the grandfather stands at his
// post brings up the camera icon and calls him to where the player is. The
// zone stays and can call him again.
#include "chapter/chapters/EscapeZone.h"

namespace chapter {

class CameraZone : public EscapeZone {
 protected:
  explicit CameraZone(bool needs_cable) : needs_cable_(needs_cable) {}
  void entered(engine::Collider& other) override;

 private:
  bool needs_cable_;  // only while the red cable is whole (Camera01 0)
};

}  // namespace chapter
