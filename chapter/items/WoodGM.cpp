/*
 * Taking the loose board only selects "Wood"; nothing is hidden here.
 */
#include "chapter/items/WoodGM.h"

void WoodGM::describe(engine::Describe<WoodGM>& d) { chapter::describe_pickup(d); }

void WoodGM::Take() { select("Wood"); }
