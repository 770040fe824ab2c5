/*
 * Registers the remark's fields through the list inherited from OneLineTrigger.
 */
#include "story/levels/BoxTrigger.h"

#include "engine/ui/Text.h"

void BoxTrigger::describe(engine::Describe<BoxTrigger>& d) { describe_shared(d); }
