/*
 * Registers the map's pickup state with the constructor's false flag.
 */
#include "chapter/items/map.h"

void map::describe(engine::Describe<map>& d) { chapter::describe_pickup(d, false); }
