#pragma once
// One half of the black curtain of a chapter title ("UI/CanvasBlack"): the
// half slides towards the middle of the screen (Parametr 1 down, 2 up) and
// shows the title "UI/Chapter1" once it gets there, or after 10 s at the
// latest.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class RectPlacement;
}

class CanvasBlack : public engine::Behaviour {
 public:
  int Parametr = 1;         // 1 slides down, 2 slides up
  float slideSpeed = 16;    // screen height / 30 from the first frame on
  bool titleShown = false;
  float titleDelay = 10;

  static void describe(engine::Describe<CanvasBlack>& d);

  void on_first_frame() override;
  void on_frame() override;

 private:
  void show_title();
  engine::Ref<engine::RectPlacement> rect_;
};
