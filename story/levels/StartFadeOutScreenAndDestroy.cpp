/*
 * Asks the engine to destroy the object this behaviour sits on.
 */
#include "story/levels/StartFadeOutScreenAndDestroy.h"

#include "engine/core/Engine.h"

void StartFadeOutScreenAndDestroy::DestroObject() { engine().destroy(object()); }
