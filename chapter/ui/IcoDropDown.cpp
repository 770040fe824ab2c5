#include "chapter/ui/IcoDropDown.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

void IcoDropDown::describe(engine::Describe<IcoDropDown>& d) { d.NS_OP(ClickIco).spawns("Sound/SoundPut"); }

void IcoDropDown::ClickIco() {
  VariblesGlobal::SelectObject.clear();
  VariblesGlobal::ActionDropDown = 1;
  chapter::spawn_sound(engine(), "Sound/SoundPut");
}
