#include "story/player/Interactable.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Outline.h"
#include "engine/ui/PanelGroup.h"
#include "story/player/AppConstants.h"
#include "story/player/FirstPersonController.h"

void Interactable::describe(engine::Describe<Interactable>& d) {
  d.NS_FIELD(showOutline)
      .NS_FIELD(showCanvasGroupPanel)
      .NS_FIELD(canvasGroupPanel)
      .NS_FIELD(canvasGroupFadeDuration)
      .NS_STATE(outline)
      .NS_OP(Await);
}

void Interactable::Await() { object().set_layer(AppConstants::InteractableLayerCode); }

void Interactable::on_first_frame() {
  outline = object().get<engine::Outline>();
  if (outline) outline->set_enabled(false);
  if (canvasGroupPanel) canvasGroupPanel->set_alpha(0);
}

void Interactable::on_destroy() {
  // Destruction is rare, so a search here is fine; the player keeps plain
  // pointers and must not call into an object that is gone.
  for (auto* player : engine().find_components<FirstPersonController>(true)) player->forget(*this);
}

engine::Sequence Interactable::FadePanel(float toAlpha) {
  float elapsed = 0;
  while (elapsed < canvasGroupFadeDuration) {
    elapsed += time().delta;
    float f = engine::clamp01(elapsed / canvasGroupFadeDuration);
    if (canvasGroupPanel) {
      float a = canvasGroupPanel->alpha();
      // The last step lands on the target exactly, whatever the rounding.
      canvasGroupPanel->set_alpha(f >= 1 ? toAlpha : a + (toAlpha - a) * f);
    }
    co_await engine::next_frame();
  }
}
