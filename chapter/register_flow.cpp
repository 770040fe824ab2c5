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

void register_flow(engine::Registry& registry) {
  NS_REGISTER(registry, StartUiMain);
  NS_REGISTER(registry, pregame);
  NS_REGISTER(registry, selectchapter);
  NS_REGISTER(registry, GameLoad);
  NS_REGISTER(registry, CanvasBlack);
  NS_REGISTER(registry, FinishUi);
  NS_REGISTER(registry, PanelLoad2);
  NS_REGISTER(registry, RotateCharacter);
}

}  // namespace chapter
