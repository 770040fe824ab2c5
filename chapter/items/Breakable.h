#pragma once
// What the wall, the boxes and the barrels share: tapped within 5 units with
// their tool in hand, they break: rubble (a template) is spawned beside
// them and they are removed. Breaking is loud: the grandmother is sent to
// where the player stands (always for the wall, for boxes and barrels while
// SoundKick is set).
#include "chapter/items/Pickup.h"
#include "engine/core/Math.h"

namespace chapter {

class Breakable : public Pickup {
 public:
  struct Traits {
    const char* tool;           // the selection name that breaks it
    const std::string* notice;  // shown when tapped in reach without the tool
    const char* rubble;         // the rubble template
    engine::Vec3 rubbleOffset;  // from the object's position
    const char* sound;          // the sound template, at the object
  };

 protected:
  explicit Breakable(const Traits& traits) : traits_(traits) {}
  float reach() const override { return 5; }
  bool gate() const override;
  void refuse() override;
  void Take() override;
  // Breaking calls the grandmother.
  virtual bool calls_grandmother() const { return true; }

 private:
  const Traits& traits_;
};

// Registers the looks-ups and templates of a breakable.
template <class T>
void describe_breakable(engine::Describe<T>& d, const Breakable::Traits& traits) {
  describe_pickup(d);
  d.looks_up("Canvas").spawns("UI/infobox").spawns(traits.rubble).spawns(traits.sound);
}

}  // namespace chapter
