/*
 * Holds the player test for trigger hooks and the state changes of a talk: entering its volume
 * arms `inside`, talk_begin needs that flag to start, and show_talk_line then spends the talk
 * through `used`. The caller owns all the flags.
 */
#include "story/levels/SceneSwitches.h"

#include "engine/physics/Collider.h"
#include "story/player/FirstPersonController.h"

namespace story {

bool is_player(const engine::Collider& c) { return c.object().compare_tag("Player"); }

void talk_volume_enter(const engine::Collider& other, bool used, bool& inside, engine::SceneObject* hint) {
  if (!is_player(other) || used) return;
  show(hint);
  inside = true;
}

void talk_volume_leave(bool& inside, engine::SceneObject* hint) {
  inside = false;
  hide(hint);
}

void talk_begin(bool use, bool inside, bool used, engine::SceneObject* hint, bool& lineShown, int& step) {
  if (!use || !inside || used) return;
  hide(hint);
  lineShown = false;
  step = 1;
  // SpeedM is static, so the freeze outlasts this call until other code sets the speed again.
  FirstPersonController::SpeedM = 0;
}

void show_talk_line(engine::Behaviour& owner, const TwoLineSubtitle& s, bool byPlayer, const std::string& text,
                    bool& canSkip, bool& used, bool& lineShown) {
  // Cleared before the line goes up, so a true left by an earlier line cannot dismiss this one.
  canSkip = false;
  show_speaker_line(owner, s, byPlayer, text);
  used = true;
  lineShown = true;
}

}  // namespace story
