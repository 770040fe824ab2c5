#pragma once
// The timed ad scheduler of a play scene. While the player plays it shows an
// interstitial every `adsClamp.x` to `adsClamp.y` seconds of game time, each
// announced by a five-second countdown ("Ad in 5..." down to "Ad in 1...")
// in `adCountdownText`; buttons, animation events and level scripts call
// the level start, win and loss operations for one more interstitial each.
// It works through the ad front: it sets the placement `_adUnitId`, then
// calls ShowInterstitial (shown only when an ad of it is loaded) and
// InitializeInterstitialAds (loads one for the next time).
//
// One scheduler per scene: a second one destroys its own object on creation.
// It is not kept across scene loads; a scene that wants timed ads holds one
// (docs/ads.md). The timer runs on game time, so it stands still while the
// time scale is 0, and only in the state Playing.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Text.h"
#include "services/ads/AdController.h"
#include "services/ads/AdDataRotator.h"

enum class GameState : int { Wait = 0, Playing = 1, End = 2 };

class AdManager : public engine::Behaviour {
 public:
  inline static AdManager* _Instance = nullptr;  // the scheduler of the current scene

  engine::Ref<AdDataRotator> adRotator;    // empty: the one on this object or its children
  engine::Ref<AdController> adController;  // empty: the one on this object or its children, else the run's ad front
  bool useTimedAds = false;
  engine::Vec2 adsClamp{60, 90};           // shortest and longest seconds between timed ads
  float offset = 0;                        // the interval drawn last
  float nextAdTime = 0;                    // game time after which the next countdown starts
  engine::Ref<engine::Text> adCountdownText;  // may be empty: no countdown is shown
  GameState currentGameState = GameState::Wait;

  ~AdManager() override;

  void on_create() override;
  void on_first_frame() override;
  void on_frame() override;
  void on_destroy() override;

  void showMidInterAd();
  void showLevelStartInter();
  void showLevelWinInter();
  void showLevelLooseInter();
  void startPlay() { currentGameState = GameState::Playing; }
  void endPlaying() { currentGameState = GameState::End; }
  bool isPlaying() const { return currentGameState == GameState::Playing; }

  std::string getMiddleInterData();
  std::string getLevelStartInterData() const;
  std::string getLevelWinInterData() const;
  std::string getLevelLooseInterData() const;

  // The countdown text for `remaining` seconds: "Ad in 3..." for 2.2 s.
  static std::string countdown_text(float remaining);

  static void describe(engine::Describe<AdManager>& d) {
    d.NS_FIELD(adRotator)
        .NS_FIELD(adController)
        .NS_FIELD(useTimedAds)
        .NS_FIELD(adsClamp)
        .NS_FIELD(adCountdownText)
        .NS_STATE(offset)
        .NS_STATE(nextAdTime)
        .NS_STATE(currentGameState)
        .NS_OP(showMidInterAd)
        .NS_OP(showLevelStartInter)
        .NS_OP(showLevelWinInter)
        .NS_OP(showLevelLooseInter)
        .NS_OP(startPlay)
        .NS_OP(endPlaying)
        .on_reset([] { _Instance = nullptr; });
  }

 private:
  engine::Sequence AdCountdown();
  AdController* front();
  void draw_offset();
  // Sets the ad front's placement, when there is an ad front.
  void use_placement(const std::string& unit);
};
