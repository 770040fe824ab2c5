/*
 * Registers through describe_shared alone, since the class adds no fields of its own.
 */
#include "story/levels/FishWhentSleep.h"

#include "engine/ui/Text.h"

void FishWhentSleep::describe(engine::Describe<FishWhentSleep>& d) { describe_shared(d); }
