#pragma once
// The put-down icon: ClickIco empties the hand (SelectObject "" and
// ActionDropDown 1) with the put-down sound; the player behaviour then puts
// the item down in front of the player. A tool taken in the same frame stays
// taken (see ClickIco).
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class IcoDropDown : public engine::Behaviour {
 public:
  void ClickIco();

  static void describe(engine::Describe<IcoDropDown>& d);
};
