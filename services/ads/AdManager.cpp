/*
 * Times interstitials on the game clock and runs timed and requested ones through the same
 * coroutine. on_frame starts AdCountdown once the clock passes nextAdTime; the show operations set
 * their own placement first and start it directly. The coroutine counts down, has the front show
 * and then load an ad, and ends by drawing the next mid-play placement.
 */
#include "services/ads/AdManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

AdManager::~AdManager() {
  // The test matters for a duplicate that removed itself: its end must not clear the pointer to
  // the scheduler that stayed.
  if (_Instance == this) _Instance = nullptr;
}

void AdManager::on_create() {
  // An earlier scheduler blocks this one only while its object is alive and in the same engine;
  // otherwise this one takes over.
  if (_Instance && _Instance != this && !_Instance->object().destroyed() && &_Instance->engine() == &engine()) {
    log().info("AdManager on \"" + object().name() + "\": the scene already has a scheduler; this one removes itself");
    engine().destroy(object());
    return;
  }
  _Instance = this;
}

void AdManager::on_destroy() {
  if (_Instance == this) _Instance = nullptr;
}

AdController* AdManager::front() {
  // Looked up on every call when no reference is set, so a front that appears later is still
  // found.
  if (adController) return adController.get();
  return AdController::Instance(engine());
}

void AdManager::draw_offset() { offset = random().range(adsClamp.x, adsClamp.y); }

void AdManager::use_placement(const std::string& unit) {
  // A placement the rotator could not give ("") leaves the current one in use.
  if (unit.empty()) return;
  if (AdController* ad = front()) ad->_adUnitId = unit;
}

void AdManager::on_first_frame() {
  if (!adRotator) adRotator = object().get_in_children<AdDataRotator>(/*include_inactive=*/true);
  if (!adController) adController = object().get_in_children<AdController>(/*include_inactive=*/true);
  if (!adRotator) log().warning("AdManager on \"" + object().name() + "\": no AdDataRotator; placements stay as they are");
  draw_offset();
  currentGameState = GameState::Playing;
  // With adsClamp at 60 to 90, a draw of 72 at clock 10 allows the first timed ad after 82.
  nextAdTime = static_cast<float>(time().clock) + offset;
  if (adRotator) use_placement(adRotator->getMiddleInterData());
}

void AdManager::on_frame() {
  // nextAdTime stands still while these tests fail, so if it passes meanwhile, the countdown
  // starts on the first frame they hold again.
  if (!useTimedAds || currentGameState != GameState::Playing || !(time().clock > nextAdTime)) return;
  draw_offset();
  // The new interval runs from the start of the countdown, not from the ad.
  nextAdTime = static_cast<float>(time().clock) + offset;
  start_sequence(AdCountdown());
}

std::string AdManager::countdown_text(float remaining) {
  // Rounding up keeps the number at 1 or more while time remains: 4.98 gives 5 and 0.02 gives 1.
  return "Ad in " + std::to_string(static_cast<int>(std::ceil(remaining))) + "...";
}

engine::Sequence AdManager::AdCountdown() {
  // With no text set there is no wait either, and the ad is asked for at once.
  if (adCountdownText) {
    adCountdownText->object().set_active(true);
    float remaining = 5;
    while (remaining > 0) {
      // Tested again on each pass because the text may have gone while the coroutine was
      // suspended.
      if (adCountdownText) adCountdownText->set_text(countdown_text(remaining));
      remaining -= time().delta;
      co_await engine::next_frame();
    }
    if (adCountdownText) {
      adCountdownText->set_text("");
      adCountdownText->object().set_active(false);
    }
  }
  if (AdController* ad = front()) {
    ad->ShowInterstitial();
    ad->InitializeInterstitialAds();
  } else {
    log().warning("AdManager: no ad front in the loaded scenes; the timed ad is skipped");
  }
  if (adRotator) use_placement(adRotator->getMiddleInterData());
}

void AdManager::showMidInterAd() {
  use_placement(getMiddleInterData());
  start_sequence(AdCountdown());
}

void AdManager::showLevelStartInter() {
  // An empty level placement changes nothing, and the countdown still runs with the one in use.
  use_placement(getLevelStartInterData());
  start_sequence(AdCountdown());
}

void AdManager::showLevelWinInter() {
  use_placement(getLevelWinInterData());
  start_sequence(AdCountdown());
}

void AdManager::showLevelLooseInter() {
  use_placement(getLevelLooseInterData());
  start_sequence(AdCountdown());
}

std::string AdManager::getMiddleInterData() { return adRotator ? adRotator->getMiddleInterData() : std::string(); }
std::string AdManager::getLevelStartInterData() const { return adRotator ? adRotator->_getLevelStartInter() : std::string(); }
std::string AdManager::getLevelWinInterData() const { return adRotator ? adRotator->_getLevelWinInter() : std::string(); }
std::string AdManager::getLevelLooseInterData() const { return adRotator ? adRotator->_getLevelLooseInter() : std::string(); }
