/*
 * Sets the closing screen to its instruction, polls a six-key chord that swaps it for the
 * question, and sends each answer to a store page through the platform hub. The panels are reset
 * on the first frame, so their state in the scene does not matter.
 */
#include "story/levels/latGameManager.h"

#include "engine/core/Engine.h"
#include "services/ads/AdController.h"
#include "services/platform/PlatformHub.h"
#include "story/levels/LevelHelpers.h"

using story::set_active;

void latGameManager::on_first_frame() {
  AdController::Call(engine(), &AdController::showbanner);
  set_active(AreUSureUWantToExit, false);
  set_active(SoUAreNotSure, false);
  set_active(ByNoUMenNo, false);
  set_active(OkChill, false);
  set_active(HoldBs, true);
}

void latGameManager::on_frame() {
  using engine::Key;
  const engine::Input& in = input();
  // These test held keys, not presses, so the order of pressing is free and the block runs on each
  // frame the chord lasts.
  if (in.key(Key::LeftAlt) && in.key(Key::Q) && in.key(Key::G) && in.key(Key::Z) && in.key(Key::O) && in.key(Key::P)) {
    log().info("Are You Sure?");
    set_active(HoldBs, false);
    set_active(AreUSureUWantToExit, true);
    SpeackN = 1;
  }
}

void latGameManager::Yes() {
  if (auto* hub = engine().system<services::PlatformHub>())
    hub->open_own_store_page();
  else
    log().warning("latGameManager: no platform services in this run; the store page is not opened");
}

void latGameManager::No() {
  if (auto* hub = engine().system<services::PlatformHub>())
    hub->open_other_game_page();
  else
    log().warning("latGameManager: no platform services in this run; the store page is not opened");
}
