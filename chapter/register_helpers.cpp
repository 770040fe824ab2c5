// Registers the scene helpers and scripted cameras.
#include "chapter/register_areas.h"

#include "chapter/ui/CameraFilm.h"
#include "chapter/ui/CameraFinish.h"
#include "chapter/ui/CameraLadderDefaultPos.h"
#include "chapter/ui/Destroy.h"
#include "chapter/ui/FPS.h"
#include "chapter/ui/LightChange.h"
#include "chapter/ui/NoRender.h"
#include "chapter/ui/Pictures.h"
#include "engine/core/Registry.h"

namespace chapter {

void register_helpers(engine::Registry& registry) {
  NS_REGISTER(registry, Pictures);
  NS_REGISTER(registry, FPS);
  NS_REGISTER(registry, NoRender);
  NS_REGISTER(registry, LightChange);
  NS_REGISTER(registry, Destroy);
  NS_REGISTER(registry, CameraFilm);
  NS_REGISTER(registry, CameraFinish);
  NS_REGISTER(registry, CameraLadderDefaultPos);
}

}  // namespace chapter
