/*
 * Registers the paddle's pickup state with the constructor's false flag.
 */
#include "chapter/items/canoePaddle.h"

void canoePaddle::describe(engine::Describe<canoePaddle>& d) { chapter::describe_pickup(d, false); }
