/*
 * Tests the shared flag at the release; the press is accepted even before the code is typed.
 */
#include "chapter/items/DoorCode.h"

#include "chapter/state/VariblesGlobal.h"

bool DoorCode::release_allowed() const { return VariblesGlobal::CODEnumberGenerateOpen == "OPEN"; }
