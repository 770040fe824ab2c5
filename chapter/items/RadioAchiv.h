#pragma once
// The radio: it starts silent (its own audio source at volume 0). Every tap
// within reach switches it on (volume 1) or off; the first tap of the game
// earns the fourth achievement and writes the save document at once.
#include "chapter/items/Pickup.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class RadioAchiv : public chapter::Pickup {
 public:
  static void describe(engine::Describe<RadioAchiv>& d);

  engine::Ref<engine::AudioSource> radioSound;

 protected:
  void set_up() override;
  void Take() override;
};
