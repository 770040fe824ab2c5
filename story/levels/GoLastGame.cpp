/*
 * Asks the engine for the next scene at once, with no delay and no state of its own.
 */
#include "story/levels/GoLastGame.h"

#include "engine/core/Engine.h"

void GoLastGame::GoLastGamee() { engine().load_scene("LastGameUI"); }
