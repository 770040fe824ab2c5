/*
 * The true here must match the constructor's guard, which makes releases update overDropIcon.
 */
#include "chapter/items/KeyRed.h"

void KeyRed::describe(engine::Describe<KeyRed>& d) { chapter::describe_pickup(d, true); }
