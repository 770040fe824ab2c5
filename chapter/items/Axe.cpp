/*
 * Registers the axe as a pickup; its behaviour comes from HeldItem.
 */
#include "chapter/items/Axe.h"

void Axe::describe(engine::Describe<Axe>& d) { chapter::describe_pickup(d, false); }
