#pragma once
// The boat of chapter 2 (reach 4): pressed with the paddle in hand and
// released within 0.3 s, the player rows away to "final2"; pressed without
// it, the notice asks for the paddle.
#include "chapter/items/TapWithinReach.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class canoe : public engine::Behaviour {
 public:
  static constexpr float k_reach = 4;
  chapter::TapWithinReach tap;

  static void describe(engine::Describe<canoe>& d) {
    chapter::describe_tap(d, &canoe::tap);
    d.looks_up("Canvas").spawns("Sound/SoundComplete").spawns("UI/PanelLoad").spawns("UI/infobox").loads("final2");
  }

  void on_first_frame() override;
  void on_pointer_down() override;
  void on_pointer_up() override;
};
