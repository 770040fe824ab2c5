#pragma once
// Something the player can use through the prompt: PlayerInteraction shows
// its description while it is in front of the view and uses it on the use
// gesture. Implemented by behaviours (doors and the like) next to their
// engine::Behaviour base; PlayerInteraction finds it on the hit object.
#include <string_view>

class IInteractable {
 public:
  virtual ~IInteractable() = default;

  // Uses the object.
  virtual void Interact() = 0;
  // The text of the prompt for the object in its current state. It is read
  // every frame while the object is in view, so the view must stay valid
  // until the next call: return a literal or a member, not a temporary.
  virtual std::string_view GetDescription() = 0;
};
