/*
 * Registers the saw's pickup state, repeating the false its constructor gives HeldItem.
 */
#include "chapter/items/Saw.h"

void Saw::describe(engine::Describe<Saw>& d) { chapter::describe_pickup(d, false); }
