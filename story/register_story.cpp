#include "story/register_story.h"

#include "engine/core/Registry.h"
#include "story/register_areas.h"
#include "story/levels/BubbleManager.h"
#include "story/levels/BubbleParticles.h"
#include "story/levels/EndTrigger.h"
#include "story/levels/Fps.h"
#include "story/levels/GoLastGame.h"
#include "story/levels/MainMenuUiControler.h"
#include "story/levels/PauseManager.h"
#include "story/levels/SitDownTrigger.h"
#include "story/levels/StartFadeOutScreenAndDestroy.h"
#include "story/levels/StartFinish.h"
#include "story/levels/StartText_PressSPACEtoC.h"
#include "story/levels/TableCollider.h"
#include "story/levels/latGameManager.h"
#include "story/player/DialogInteractable.h"
#include "story/player/FirstPersonController.h"
#include "story/player/Interactable.h"
#include "story/player/PlayerInteraction.h"

namespace story {

void register_story(engine::Registry& registry) {
  // Behaviours are added here as they are built, in dependency order
  // (a base class before the classes that derive from it).

  // Player and interaction. Interactable is abstract: it is registered so
  // that derived classes take over its fields with d.base<Interactable>(),
  // and scenes cannot place it themselves (it has no way to be made).
  registry.add<FirstPersonController>("FirstPersonController");
  registry.add<Interactable>("Interactable");
  registry.add<DialogInteractable>("DialogInteractable");
  registry.add<PlayerInteraction>("PlayerInteraction");

  // Story flow, menus and the first restaurant level.
  registry.add<BubbleParticles>("BubbleParticles");
  registry.add<BubbleManager>("BubbleManager");
  registry.add<StartFinish>("StartFinish");
  registry.add<MainMenuUiControler>("MainMenuUiControler");
  registry.add<StartText_PressSPACEtoC>("StartText_PressSPACEtoC");
  registry.add<EndTrigger>("EndTrigger");
  registry.add<GoLastGame>("GoLastGame");
  registry.add<latGameManager>("latGameManager");
  registry.add<StartFadeOutScreenAndDestroy>("StartFadeOutScreenAndDestroy");
  registry.add<Fps>("Fps");
  registry.add<PauseManager>("PauseManager");
  registry.add<TableCollider>("TableCollider");
  registry.add<SitDownTrigger>("SitDownTrigger");

  register_props(registry);
  register_chasers(registry);
  register_burger(registry);
  register_doors(registry);
  register_thanks(registry);
  register_warehouses(registry);
  register_level3(registry);
  register_cutscenes(registry);
}

}  // namespace story
