/*
 * Registers the note's pickup state, with the constructor's false flag.
 */
#include "chapter/items/tabcode.h"

void tabcode::describe(engine::Describe<tabcode>& d) { chapter::describe_pickup(d, false); }
