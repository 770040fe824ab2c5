/*
 * Passes false, in step with the constructor, so overDropIcon is not registered.
 */
#include "chapter/items/Crowbar.h"

void Crowbar::describe(engine::Describe<Crowbar>& d) { chapter::describe_pickup(d, false); }
