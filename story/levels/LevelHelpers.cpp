/*
 * Switches the subtitle box, its line objects and the player's static speeds for the story
 * behaviours. Both show_speaker_line and show_station_line go through show_line, which also
 * schedules the owner's YouCanSkip. show_player_remark sets the box up by itself and schedules
 * nothing, so its callers decide when the line may close and must set SpeedM back to 1 themselves.
 */
#include "story/levels/LevelHelpers.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "services/settings/SettingsManager.h"
#include "story/player/FirstPersonController.h"

namespace story {

void release_look(engine::Behaviour& by) {
  FirstPersonController::CamSpeedM = SettingsManager::stored_look_speed(by.engine());
}

void show_line(engine::Behaviour& owner, engine::Text* label, const std::string& text, engine::SceneObject* subtitle,
               engine::SceneObject* speaker, engine::SceneObject* other) {
  set_text(label, text);
  show(subtitle);
  show(speaker);
  hide(other);
  owner.log().info("IsSpaming?");
  // The call goes by name, so every owner that shows a line here needs a YouCanSkip operation.
  owner.invoke("YouCanSkip", 0.4f);
}

void show_speaker_line(engine::Behaviour& owner, const TwoLineSubtitle& s, bool byPlayer, const std::string& text) {
  if (byPlayer)
    show_line(owner, s.playerText, text, s.box, s.playerLine, s.otherLine);
  else
    show_line(owner, s.otherText, text, s.box, s.otherLine, s.playerLine);
}

void show_player_remark(const TwoLineSubtitle& s, engine::SceneObject* hint, const std::string& text) {
  hide(s.otherLine);
  hide(hint);
  show(s.box);
  show(s.playerLine);
  set_text(s.playerText, text);
  FirstPersonController::SpeedM = 0;
}

void show_station_line(engine::Behaviour& owner, engine::Text* label, const std::string& text,
                       engine::SceneObject* subtitle, engine::SceneObject* line, engine::SceneObject* hint) {
  hide(hint);
  // A station's box has no second speaker; hide skips the null.
  show_line(owner, label, text, subtitle, line, nullptr);
  FirstPersonController::SpeedM = 0;
}

void close_station_line(engine::SceneObject* subtitle, engine::SceneObject* hint, bool& isDone, bool& canSkip,
                        bool& isInside) {
  FirstPersonController::SpeedM = 1;
  hide(subtitle);
  isDone = true;
  hide(hint);
  canSkip = false;
  // With isInside cleared as well, standing on in the volume does not count as a new visit.
  isInside = false;
}

}  // namespace story
