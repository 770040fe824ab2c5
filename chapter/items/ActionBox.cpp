/*
 * Gives Breakable the box's own traits, once for the constructor and once for describe; the
 * smashing itself is left to the base class.
 */
#include "chapter/items/ActionBox.h"

#include "chapter/state/VariblesGlobalText.h"

namespace {
const chapter::Breakable::Traits k_traits{"Axe", &VariblesGlobalText::Text18, "BoxEmu", {1.2f, 0.6f, 1.2f},
                                          "Sound/breakwood"};
}

ActionBox::ActionBox() : Breakable(k_traits) {}

void ActionBox::describe(engine::Describe<ActionBox>& d) {
  chapter::describe_breakable(d, k_traits);
  d.NS_FIELD(SoundKick);
}
