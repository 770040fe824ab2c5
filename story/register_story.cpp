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
  NS_REGISTER(registry, FirstPersonController);
  NS_REGISTER(registry, Interactable);
  NS_REGISTER(registry, DialogInteractable);
  NS_REGISTER(registry, PlayerInteraction);

  // Story flow, menus and the first restaurant level.
  NS_REGISTER(registry, BubbleParticles);
  NS_REGISTER(registry, BubbleManager);
  NS_REGISTER(registry, StartFinish);
  NS_REGISTER(registry, MainMenuUiControler);
  NS_REGISTER(registry, StartText_PressSPACEtoC);
  NS_REGISTER(registry, EndTrigger);
  NS_REGISTER(registry, GoLastGame);
  NS_REGISTER(registry, latGameManager);
  NS_REGISTER(registry, StartFadeOutScreenAndDestroy);
  NS_REGISTER(registry, Fps);
  NS_REGISTER(registry, PauseManager);
  NS_REGISTER(registry, TableCollider);
  NS_REGISTER(registry, SitDownTrigger);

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
