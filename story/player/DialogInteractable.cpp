/*
 * Answers focus and blur with mirrored steps: set the outline, stop the opposite fade, then start
 * its own through the inherited FadePanel. Stopping first keeps two fades from pulling the panel's
 * alpha in opposite directions.
 */
#include "story/player/DialogInteractable.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Outline.h"

void DialogInteractable::describe(engine::Describe<DialogInteractable>& d) {
  d.base<Interactable>()
      .NS_STATE(fadingOut)
      .on_reset([] {
        // The handles are static and outlive each single object, so the reset has to empty them.
        lastFadeIn = {};
        lastFadeOut = {};
      });
}

void DialogInteractable::OnFocus() {
  if (showOutline && outline) outline->set_enabled(true);
  if (showCanvasGroupPanel && canvasGroupPanel) {
    fadingOut = false;
    if (lastFadeOut) stop_sequence(lastFadeOut);
    lastFadeIn = start_sequence(FadePanel(fadingOut ? 0.0f : 1.0f));
  }
}

void DialogInteractable::OnBlur() {
  if (showOutline && outline) outline->set_enabled(false);
  if (showCanvasGroupPanel && canvasGroupPanel) {
    fadingOut = true;
    if (lastFadeIn) stop_sequence(lastFadeIn);
    lastFadeOut = start_sequence(FadePanel(0.0f));
  }
}

void DialogInteractable::OnInteract() { log().info("Interact with:" + object().name()); }
