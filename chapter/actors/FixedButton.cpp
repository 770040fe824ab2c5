/*
 * Registers the button's held flag as readable state of its class.
 */
#include "chapter/actors/FixedButton.h"

void FixedButton::describe(engine::Describe<FixedButton>& d) { d.NS_STATE(Pressed); }
