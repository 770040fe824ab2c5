#pragma once
// The scene parts of a two-speaker subtitle box, under the names the
// warehouse talks give them (the keypads, the caged villain and his
// thanks): the use hint, the box, and the player's and the other speaker's
// lines, each a line object with its label.
//
// Each behaviour registers these fields itself, among its own;
// describe_talk_parts registers them in this order.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "story/levels/LevelHelpers.h"

namespace story {

struct TalkParts {
  engine::Ref<engine::SceneObject> E;             // the use hint
  engine::Ref<engine::SceneObject> Subtitle;      // the box holding both lines
  engine::Ref<engine::Text> PlayerText;           // the player's label
  engine::Ref<engine::SceneObject> PlayerTextGB;  // and its line object
  engine::Ref<engine::SceneObject> InkyTextGB;    // the other speaker's line object
  engine::Ref<engine::Text> InkyText;             // and its label

  // The box as show_speaker_line and show_player_remark take it.
  TwoLineSubtitle subtitle() const { return {Subtitle, PlayerText, PlayerTextGB, InkyText, InkyTextGB}; }
};

// Registers the six parts in the order above, each required or each
// optional.
template <class D>
void describe_talk_parts(D& d, bool required) {
  auto mark = [&] {
    if (required) d.required();
  };
  d.NS_FIELD(E);
  mark();
  d.NS_FIELD(Subtitle);
  mark();
  d.NS_FIELD(PlayerText);
  mark();
  d.NS_FIELD(PlayerTextGB);
  mark();
  d.NS_FIELD(InkyTextGB);
  mark();
  d.NS_FIELD(InkyText);
  mark();
}

}  // namespace story
