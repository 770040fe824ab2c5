#pragma once
// The interstitial placements (ad-unit identifiers) that the ad scheduler
// hands to the ad front: a list of mid-play placements, picked at random but
// never the same one twice in a row, and one placement each for a level
// start, a level win and a level loss. A scene sets them, or leaves them
// empty to take the settings ads.mid_play_units, ads.level_start_unit,
// ads.level_win_unit and ads.level_loss_unit (read when it is created).
// The rotation starts from the first entry on the rotator's first frame
// unless a scheduler has already taken a placement from it (a scheduler
// placed before it on the object has its first frame first): that pick
// counts, so the next one is another entry, whatever the order.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class AdDataRotator : public engine::Behaviour {
 public:
  std::vector<std::string> interRotatedData;  // mid-play placements; two or more for a rotation
  std::string levelStartInter;
  std::string levelWinInter;
  std::string levelLooseInter;
  int lastIndex = 0;  // the mid-play placement handed out last
  bool handedOut = false;  // a mid-play placement has been handed out

  void on_create() override;
  void on_first_frame() override;

  // The next mid-play placement: a random entry other than the last one.
  // With a single entry that entry is handed out every time; with none the
  // answer is "" and one warning line is written.
  std::string getMiddleInterData();
  const std::string& _getLevelStartInter() const { return levelStartInter; }
  const std::string& _getLevelWinInter() const { return levelWinInter; }
  const std::string& _getLevelLooseInter() const { return levelLooseInter; }
  // A uniformly random integer from `start` up to but excluding `end`.
  int randomIndex(int start, int end);

  static void describe(engine::Describe<AdDataRotator>& d) {
    d.NS_FIELD(interRotatedData)
        .NS_FIELD(levelStartInter)
        .NS_FIELD(levelWinInter)
        .NS_FIELD(levelLooseInter)
        .NS_STATE(lastIndex)
        .NS_STATE(handedOut);
  }
};
