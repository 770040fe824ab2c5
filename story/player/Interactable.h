#pragma once
// The look-and-use contract. FirstPersonController casts a ray from the view
// and gives focus to the Interactable on the object it hits, if that object
// is on the interactable layer (AppConstants::InteractableLayerCode):
// OnFocus when the player starts looking at it, OnBlur when the player looks
// away (always before the next object's OnFocus), OnInteract when the
// interact key is pressed while it is focused. A subclass may rely on: no
// OnBlur without an earlier OnFocus, no second OnFocus without an OnBlur in
// between, OnInteract only while focused.
//
// The class is abstract: scenes place a class derived from it.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/core/Sequence.h"

namespace engine {
class Outline;
class PanelGroup;
}  // namespace engine

class Interactable : public engine::Behaviour {
 public:
  // Scene fields.
  bool showOutline = true;                         // focus switches the outline highlight on
  bool showCanvasGroupPanel = true;                // focus fades the info panel in
  engine::Ref<engine::PanelGroup> canvasGroupPanel;  // the info panel, optional
  float canvasGroupFadeDuration = 0.2f;            // seconds of a panel fade

  // The outline highlight on the same object, found on the first frame.
  engine::Ref<engine::Outline> outline;

  // Puts this object on the interactable layer. Scenes usually place such
  // objects on the layer themselves; nothing in the game calls it.
  virtual void Await();
  virtual void OnFocus() = 0;
  virtual void OnInteract() = 0;
  virtual void OnBlur() = 0;

  // Switches the outline off and hides the panel until the first focus.
  void on_first_frame() override;
  // Lets the player's focus go before the object's memory does.
  void on_destroy() override;

  // Registers the fields and operations that derived classes take over with
  // d.base<Interactable>().
  static void describe(engine::Describe<Interactable>& d);

 protected:
  // Fades canvasGroupPanel towards `toAlpha` over canvasGroupFadeDuration;
  // the caller starts it on this behaviour. Each step moves from the alpha
  // the panel has at that moment, so a fade that takes over from another
  // continues from where the panel stands.
  engine::Sequence FadePanel(float toAlpha);
};
