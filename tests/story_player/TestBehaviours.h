/*
 * Makes interaction calls observable to the tests. One behaviour turns each focus, use and blur
 * into a log line with its object's name, so a test can compare the exact order; the other counts
 * its uses and changes its description on the first. Scenes can name both once they are
 * registered, which PlayerRun does before it loads the fixtures.
 */
#pragma once
// Test-only behaviours: an Interactable that writes each call to the log,
// and a door that implements IInteractable.
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "story/player/IInteractable.h"
#include "story/player/Interactable.h"

namespace story_test {

class RecordingInteractable : public Interactable {
 public:
  void OnFocus() override { log().info("focus " + object().name()); }
  void OnInteract() override { log().info("interact " + object().name()); }
  void OnBlur() override { log().info("blur " + object().name()); }
  static void describe(engine::Describe<RecordingInteractable>& d) { d.base<Interactable>(); }
};

class TestDoor : public engine::Behaviour, public IInteractable {
 public:
  std::string description = "Staff only";
  int uses = 0;
  void Interact() override {
    ++uses;
    description = "Open";
  }
  // The view points into description, and Interact assigns that string anew, so read the view
  // before the next use.
  std::string_view GetDescription() override { return description; }
  static void describe(engine::Describe<TestDoor>& d) {
    d.NS_FIELD(description).NS_STATE(uses);
  }
};

inline void register_test_behaviours(engine::Registry& r) {
  r.add<RecordingInteractable>("RecordingInteractable");
  r.add<TestDoor>("TestDoor");
}

}  // namespace story_test
