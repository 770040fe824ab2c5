#pragma once
// The chapter choice: a chapter button shows the loading panel and loads
// "chapt1", "chapt2" or "chapt3" one second after the first press (a later
// press within that second changes the chapter, not the wait).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class selectchapter : public engine::Behaviour {
 public:
  std::string targetScene;  // "" until a chapter is chosen
  int loadState = 0;        // 0 idle, 1 waiting, 2 loading
  float waitTime = 0;

  static void describe(engine::Describe<selectchapter>& d);

  void on_frame() override;

  void Chapter1();
  void Chapter2();
  void Chapter3();

 private:
  void choose(const char* scene);
};
