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
  registry.add<Pictures>("Pictures");
  registry.add<FPS>("FPS");
  registry.add<NoRender>("NoRender");
  registry.add<LightChange>("LightChange");
  registry.add<Destroy>("Destroy");
  // CameraFilm is declared at global scope while this function sits in namespace chapter. The
  // compiler finds it by searching outwards from chapter, so a second CameraFilm declared inside
  // chapter would be taken instead, with the string unchanged.
  registry.add<CameraFilm>("CameraFilm");
  registry.add<CameraFinish>("CameraFinish");
  registry.add<CameraLadderDefaultPos>("CameraLadderDefaultPos");
}

}  // namespace chapter
