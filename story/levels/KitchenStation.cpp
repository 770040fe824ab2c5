/*
 * Turns a pointer release into a use of the station or the closing of its line, and the trigger
 * events into IsInside and the hint. What a use does is left to the derived station.
 */
#include "story/levels/KitchenStation.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/SceneSwitches.h"

namespace story {

void KitchenStation::on_frame() {
  const bool use = input().pointer_released();
  // IsDone is not tested here, so use_station itself has to cope with a second gesture in the same
  // stay.
  if (use && IsInside) use_station();
  if (use && canSkip) close_station_line(Subtitle, E, IsDone, canSkip, IsInside);
}

void KitchenStation::on_trigger_enter(engine::Collider& other) {
  if (!is_player(other) || IsDone || spent()) return;
  IsInside = true;
  show(E);
}

void KitchenStation::on_trigger_exit(engine::Collider&) {
  IsInside = false;
  hide(E);
  IsDone = false;
}

void KitchenStation::show_player_line(const std::string& text) {
  show_station_line(*this, PlayerText, text, Subtitle, PlayerTextGameobject, E);
}

}  // namespace story
