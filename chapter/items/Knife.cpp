/*
 * Adds overDropIcon to the registered state, as the constructor asks for the guard.
 */
#include "chapter/items/Knife.h"

void Knife::describe(engine::Describe<Knife>& d) { chapter::describe_pickup(d, true); }
