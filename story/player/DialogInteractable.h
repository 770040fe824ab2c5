#pragma once
// The concrete look-and-use object: focus switches its outline on and fades
// its info panel in, blur does the reverse, use writes a log line.
#include "engine/core/Sequence.h"
#include "story/player/Interactable.h"

class DialogInteractable : public Interactable {
 public:
  // True after a blur, false after a focus.
  bool fadingOut = false;

  // The fade-in and the fade-out started last by any dialog interactable.
  // Stopping one only affects a fade of the behaviour asking, so a handle
  // left by another dialog interactable does nothing.
  static inline engine::SequenceHandle lastFadeIn{};
  static inline engine::SequenceHandle lastFadeOut{};

  void OnFocus() override;
  void OnInteract() override;
  void OnBlur() override;

  static void describe(engine::Describe<DialogInteractable>& d);
};
