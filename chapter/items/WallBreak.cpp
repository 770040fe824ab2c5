/*
 * Feeds one constant record to both the constructor and describe, so the two cannot disagree.
 */
#include "chapter/items/WallBreak.h"

#include "chapter/state/VariblesGlobalText.h"

namespace {
// Text15 goes in by address, so its current value can be read later.
const chapter::Breakable::Traits k_traits{"Molotok", &VariblesGlobalText::Text15, "WallEmu", {0.26f, 1.5f, 0},
                                          "Sound/wallBreak"};
}

WallBreak::WallBreak() : Breakable(k_traits) {}

void WallBreak::describe(engine::Describe<WallBreak>& d) { chapter::describe_breakable(d, k_traits); }
