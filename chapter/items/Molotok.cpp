/*
 * Registers the tap state alone; the constructor leaves the drop-icon guard off.
 */
#include "chapter/items/Molotok.h"

void Molotok::describe(engine::Describe<Molotok>& d) { chapter::describe_pickup(d, false); }
