/*
 * A tap only selects "meat"; this class leaves the object visible.
 */
#include "chapter/items/meat.h"

void meat::describe(engine::Describe<meat>& d) { chapter::describe_pickup(d); }

void meat::Take() { select("meat"); }
