#pragma once
// A key of the code lock's keypad. A press within 3 units pushes it in; the
// release lets it out and, as a tap within reach, types its digit (NameB).
// The lock keeps the last four digits typed and opens, once for the whole
// run, when they equal the level's code: the red lamp goes out, the green
// one lights. Every key typed beeps; there is no clear key.
#include <string>

#include "chapter/items/TapWithinReach.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

class CODE : public engine::Behaviour {
 public:
  static constexpr float k_reach = 3;
  static constexpr float k_push = 0.015f;  // how far a pressed key goes in, along world x
  static constexpr std::size_t k_digits = 4;

  std::string NameB;            // the text the key types
  float restX = 0;              // world x of the key at rest
  bool completedCode = false;   // this key's press completed the code
  engine::Ref<engine::SceneObject> redLamp;    // "CodeColorRed"
  engine::Ref<engine::SceneObject> greenLamp;  // "CodeColorGreen"
  chapter::TapWithinReach tap;

  static void describe(engine::Describe<CODE>& d);

  void on_first_frame() override;
  void on_pointer_down() override;
  void on_pointer_up() override;

  // Types the key's digit and checks the code.
  void enter();

 private:
  void set_x(float x);
};
