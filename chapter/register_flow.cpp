// Registers the start menu and the flow between the chapter game's scenes.
#include "chapter/register_areas.h"

#include "chapter/flow/CanvasBlack.h"
#include "chapter/flow/FinishUi.h"
#include "chapter/flow/GameLoad.h"
#include "chapter/flow/PanelLoad2.h"
#include "chapter/flow/RotateCharacter.h"
#include "chapter/flow/StartUiMain.h"
#include "chapter/flow/pregame.h"
#include "chapter/flow/selectchapter.h"
#include "engine/core/Registry.h"

namespace chapter {

// Only a type and a name are handed over, never an instance, so this function sets no state of the
// menu or of a level. The registry is borrowed for the call, and no reference to it is kept here.
void register_flow(engine::Registry& registry) {
  registry.add<StartUiMain>("StartUiMain");
  registry.add<pregame>("pregame");
  registry.add<selectchapter>("selectchapter");
  registry.add<GameLoad>("GameLoad");
  registry.add<CanvasBlack>("CanvasBlack");
  registry.add<FinishUi>("FinishUi");
  registry.add<PanelLoad2>("PanelLoad2");
  registry.add<RotateCharacter>("RotateCharacter");
}

}  // namespace chapter
