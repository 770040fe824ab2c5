#pragma once
// The story test run (tests/story_flow/StoryRun.h) with what the warehouse
// tests add: a fixture scene or none, a behaviour by the object it is on,
// and placing the player with time for the trigger volumes to answer.
#include <stdexcept>
#include <string>

#include "tests/story_flow/StoryRun.h"

namespace test {

using story_test::kDt;

class WarehouseRun : public story_test::StoryRun {
 public:
  explicit WarehouseRun(const std::string& fixture = "") : StoryRun(fixture) {}

  template <class T>
  T& on(const std::string& path) {
    T* t = obj(path).get<T>();
    if (!t) throw std::runtime_error("no such behaviour on " + path);
    return *t;
  }
  // Places the player and runs `frames` frames (trigger volumes answer in
  // the physics phase of the first).
  void put_player(engine::Vec3 p, int frames = 2) {
    obj("FPSController").set_position(p);
    step(frames);
  }
};

}  // namespace test
