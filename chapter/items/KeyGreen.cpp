/*
 * Registers overDropIcon with the tap state, because the constructor turns the guard on.
 */
#include "chapter/items/KeyGreen.h"

void KeyGreen::describe(engine::Describe<KeyGreen>& d) { chapter::describe_pickup(d, true); }
