#pragma once
// The base of the things the player takes by tapping them: the tools and
// keys he then holds, the consumables that raise a counter and vanish, and
// the fixtures that react when the right tool is held. It runs the tap
// within reach (TapWithinReach) on the object's collider; each member gives
// its reach, whether a release over the drop icon is ignored, its gate at the
// press with the refusal shown when the gate fails in reach, its own set-up
// on the first frame, and Take.
#include <string>

#include "chapter/items/TapWithinReach.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace chapter {

class Pickup : public engine::Behaviour {
 public:
  void on_first_frame() override;
  void on_pointer_down() override;
  void on_pointer_up() override;

  TapWithinReach tap;
  bool overDropIcon = false;  // the last release was over the drop icon (guarded members only)

 protected:
  virtual float reach() const { return 3; }
  virtual bool guards_drop_icon() const { return false; }
  // Tested at the press only.
  virtual bool gate() const { return true; }
  // Shown when the gate fails with the player in reach.
  virtual void refuse() {}
  // Runs on the first frame after the player is found.
  virtual void set_up() {}
  virtual void Take() = 0;

  // Writes the selection name of the held item.
  static void select(const std::string& name);
  // Deactivates the own object; the player behaviour shows it again when the
  // item is put down.
  void hide();
  // Destroys the own object (at the end of the frame).
  void remove();
  void notice(const std::string& text);
};

// Registers the state every pickup shares; `guard` adds overDropIcon.
template <class T>
void describe_pickup(engine::Describe<T>& d, bool guard = false) {
  describe_tap<T>(d, &T::tap);
  if (guard) d.state("overDropIcon", &T::overDropIcon);
}

// A tool or key that is held: Take selects `selection` and hides the object.
// `guard` ignores a release over the drop icon.
class HeldItem : public Pickup {
 public:
  HeldItem(const char* selection, bool guard) : selection_(selection), guard_(guard) {}

 protected:
  bool guards_drop_icon() const override { return guard_; }
  void Take() override;

 private:
  const char* selection_;
  bool guard_;
};

}  // namespace chapter
