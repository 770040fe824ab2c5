/*
 * Answers the continue button by asking the engine for the scene "game".
 */
#include "chapter/flow/PanelLoad2.h"

#include "engine/core/Engine.h"

void PanelLoad2::btnContinue() { engine().load_scene("game"); }
