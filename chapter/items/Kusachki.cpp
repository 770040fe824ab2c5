/*
 * Registers the tap and overDropIcon, the latter because this item is guarded.
 */
#include "chapter/items/Kusachki.h"

void Kusachki::describe(engine::Describe<Kusachki>& d) { chapter::describe_pickup(d, true); }
