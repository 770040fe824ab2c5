#pragma once
// Small null-safe helpers that the story behaviours share: switching a
// referenced object on or off, setting a label, playing a source and
// showing a conversation line. A reference that the scene left empty (an
// optional field) is skipped.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {
class Behaviour;
}

namespace story {

// Switches a referenced object on or off. The reference reads null once its
// object is destroyed, so a field the scene left empty and an object gone
// since are both skipped; a plain pointer passed here is taken as a
// reference for the call.
inline void set_active(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (o) o->set_active(on);
}
inline void show(const engine::Ref<engine::SceneObject>& o) { set_active(o, true); }
inline void hide(const engine::Ref<engine::SceneObject>& o) { set_active(o, false); }

inline void set_text(engine::Text* label, const std::string& text) {
  if (label) label->set_text(text);
}

inline void play(engine::AudioSource* source) {
  if (source) source->play();
}

// Gives the player back the look that a scripted moment froze: the look
// speed the player chose in the settings (the stored sensitivity / 100, or 1
// with nothing stored), so that a chosen speed stays in force after the
// order list and the restarts.
void release_look(engine::Behaviour& by);

// Shows one line of a conversation: `label` gets the text, the subtitle box
// and the speaker's line object show and the other speaker's hides (either
// may be null when the box has one line only), "IsSpaming?" is logged, and
// the owner's YouCanSkip runs 0.4 s later, so no line can be dismissed
// sooner.
void show_line(engine::Behaviour& owner, engine::Text* label, const std::string& text, engine::SceneObject* subtitle,
               engine::SceneObject* speaker, engine::SceneObject* other);

// A subtitle box with two lines: the player's and the other speaker's (the
// cashier, the villain), each a label in its own line object.
struct TwoLineSubtitle {
  engine::SceneObject* box = nullptr;
  engine::Text* playerText = nullptr;
  engine::SceneObject* playerLine = nullptr;
  engine::Text* otherText = nullptr;
  engine::SceneObject* otherLine = nullptr;
};

// show_line in the player's half of the box or in the other speaker's.
void show_speaker_line(engine::Behaviour& owner, const TwoLineSubtitle& s, bool byPlayer, const std::string& text);

// The player's remark: the other speaker's line and the use hint go, the
// box shows the player's line with `text`, and walking stops until
// whatever closes the remark lets it go on.
void show_player_remark(const TwoLineSubtitle& s, engine::SceneObject* hint, const std::string& text);

// The kitchen stations' player line (the stove, the bread table): the use
// hint goes, the line shows (show_line) and walking stops until it is closed.
void show_station_line(engine::Behaviour& owner, engine::Text* label, const std::string& text,
                       engine::SceneObject* subtitle, engine::SceneObject* line, engine::SceneObject* hint);

// Closes a kitchen station's line: walking goes on, the box and the hint
// hide, and the station is spent until the player leaves its volume.
void close_station_line(engine::SceneObject* subtitle, engine::SceneObject* hint, bool& isDone, bool& canSkip,
                        bool& isInside);

// The steps of a conversation, 1 to `last`, tested in order so that closing
// step k shows step k + 1 in the same frame: the step `subN` shows its
// content (show_step(k)) unless its line is up; with the line up, a use
// gesture while `canSkip` moves on.
template <class ShowStep>
void run_steps(int& subN, bool& lineShown, bool& canSkip, bool use, int last, ShowStep&& show_step) {
  for (int k = 1; k <= last; ++k) {
    if (subN != k) continue;
    if (!lineShown) {
      show_step(k);
    } else if (use && canSkip) {
      canSkip = false;
      lineShown = false;
      subN = k + 1;
    }
  }
}

}  // namespace story
