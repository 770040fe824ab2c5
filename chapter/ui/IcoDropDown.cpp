#include "chapter/ui/IcoDropDown.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

void IcoDropDown::describe(engine::Describe<IcoDropDown>& d) { d.NS_OP(ClickIco).spawns("Sound/SoundPut"); }

void IcoDropDown::ClickIco() {
  // A tool taken in this same frame (the tap's release fell on the icon, over
  // a tool without the guard) was never in the hand: clearing the selection
  // now would hide it for good. It stays taken, and the player behaviour puts
  // the previous item down as after any other swap.
  if (!VariblesGlobal::SelectObject.empty() && VariblesGlobal::SelectObject != VariblesGlobal::SelectObjectOld) return;
  VariblesGlobal::SelectObject.clear();
  VariblesGlobal::ActionDropDown = 1;
  chapter::spawn_sound(engine(), "Sound/SoundPut");
}
