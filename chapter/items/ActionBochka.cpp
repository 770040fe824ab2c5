/*
 * Supplies the barrel's data to Breakable, which does the work; the constructor and describe read
 * the same k_traits, so what is declared matches what is used.
 */
#include "chapter/items/ActionBochka.h"

#include "chapter/state/VariblesGlobalText.h"

namespace {
// The second entry is the address of Text18, not its content, so the table can be built before the
// text is filled in.
const chapter::Breakable::Traits k_traits{"Axe", &VariblesGlobalText::Text18, "BochkaEmu", {1.5f, 0.6f, 1.5f},
                                          "Sound/breakwood"};
}

ActionBochka::ActionBochka() : Breakable(k_traits) {}

void ActionBochka::describe(engine::Describe<ActionBochka>& d) {
  chapter::describe_breakable(d, k_traits);
  d.NS_FIELD(SoundKick);
}
