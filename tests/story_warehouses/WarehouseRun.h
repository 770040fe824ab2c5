#pragma once
// The story test run with what the warehouse tests add: an ad simulator that
// fills every request at once, a start through the splash (which makes the
// ad front), key taps, moving the player by its tag, and the ad counts.
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "tests/story_flow/StoryRun.h"

namespace warehouse_test {

class StoryRun : public story_test::StoryRun {
 public:
  explicit StoryRun(const std::string& fixture = "") : story_test::StoryRun(fixture) {
    platform::AdSimSettings s = hub->ad_settings();
    s.apply("latency", "0");
    hub->set_ad_settings(s);
  }

  // Starts in the splash (which makes the ad front and lets it load an
  // interstitial and a rewarded ad), then goes on to `scene`.
  void start_with_ads(const std::string& scene) {
    start("Splash");
    run_for(1.0);
    start(scene);
  }
  void tap(engine::Key k) {
    e->input().tap(k);
    step();
  }
  // Moves the object tagged "Player" and runs the physics steps that report it.
  void put_player(engine::Vec3 p) {
    e->find_with_tag("Player")->set_position(p);
    step(2);
  }
  const platform::AdStats& ads() { return hub->ads().stats(); }
};

// The pieces most fixtures share: a player capsule standing away from
// everything, the subtitle box with both speakers' lines, and a use hint.
// The angle `deg` brought into -180..180, to compare Euler angles.
inline float wrap180(float deg) {
  deg = std::fmod(deg + 180.0f, 360.0f);
  return (deg < 0 ? deg + 360.0f : deg) - 180.0f;
}

inline const char* kPlayerAndSubtitle = R"(
  - name: Player
    tag: Player
    position: [-20, 1, 0]
    components: [{collider: {capsule: [0.4, 1.8]}}]
  - name: Hint
  - name: Subtitle
    active: false
    children:
      - name: PlayerLine
        components: [{text: {text: ""}}]
      - name: InkyLine
        components: [{text: {text: ""}}]
)";

}  // namespace warehouse_test
