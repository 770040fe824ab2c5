/*
 * Registers the wrench's pickup state with the constructor's true flag.
 */
#include "chapter/items/wrench01.h"

void wrench01::describe(engine::Describe<wrench01>& d) { chapter::describe_pickup(d, true); }
