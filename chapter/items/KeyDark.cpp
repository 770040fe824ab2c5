/*
 * Passes true, in step with the constructor's guard, so overDropIcon is registered.
 */
#include "chapter/items/KeyDark.h"

void KeyDark::describe(engine::Describe<KeyDark>& d) { chapter::describe_pickup(d, true); }
