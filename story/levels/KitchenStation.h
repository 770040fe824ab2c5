#pragma once
// A station of the third restaurant level's kitchen (the gas stove,
// KitchenTableGaz, and the bread table, TablePickUpBread). The player uses
// it with the use gesture while he stands in its trigger volume, once a
// stay (IsDone, cleared when he leaves); a use at the wrong moment is
// answered with one of the player's lines, walking stops, and the next use
// gesture 0.4 s later closes the line. The gesture that closes a line has
// used the station once more first.
//
// Each station registers these fields itself, among its own, and says what
// a use does.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "story/levels/SubtitleTalk.h"

namespace engine {
class Text;
}

namespace story {

class KitchenStation : public SubtitleTalk {
 public:
  engine::Ref<engine::SceneObject> E;                     // the use hint
  engine::Ref<engine::SceneObject> Subtitle;              // the subtitle box
  engine::Ref<engine::SceneObject> PlayerTextGameobject;  // the player's line in it
  engine::Ref<engine::Text> PlayerText;
  bool IsInside = false;  // the player stands in the volume
  bool IsDone = false;    // used during this stay; cleared when the player leaves

  void on_frame() override;
  // The player stepping in, unless the station was used this stay or its
  // part is over (spent), shows the hint.
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

 protected:
  // The use gesture in the volume.
  virtual void use_station() = 0;
  // The station's part of the burger is over: the volume no longer answers.
  virtual bool spent() const = 0;
  // The player's line: the hint goes, the line shows (dismissable 0.4 s
  // later) and walking stops until it is closed.
  void show_player_line(const std::string& text);
};

}  // namespace story
