/*
 * Registers the car key's pickup state with the constructor's false flag.
 */
#include "chapter/items/keycar.h"

void keycar::describe(engine::Describe<keycar>& d) { chapter::describe_pickup(d, false); }
