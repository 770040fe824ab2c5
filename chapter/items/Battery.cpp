/*
 * Raises the shared Ammo count before formatting it, so the label already shows the new number: 2
 * held becomes "3" on screen.
 */
#include "chapter/items/Battery.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/Labels.h"

void Battery::describe(engine::Describe<Battery>& d) { chapter::describe_pickup(d); }

void Battery::Take() {
  ++VariblesGlobal::Ammo;
  chapter::set_label(engine(), "IcoBulletText", chapter::decimal(VariblesGlobal::Ammo));
  notice(VariblesGlobalText::Text2);
  remove();
}
