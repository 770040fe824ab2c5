/*
 * Counts DestroyTimer down and destroys the object at zero or below.
 */
#include "chapter/ui/Destroy.h"

#include "engine/core/Engine.h"

void Destroy::on_frame() {
  DestroyTimer -= time().delta;
  if (DestroyTimer <= 0) engine().destroy(object());
}
