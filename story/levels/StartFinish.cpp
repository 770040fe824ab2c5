/*
 * Sets the banner ads up in on_create, ahead of the first frame that shows them. The menu load is
 * queued by name, so renaming Play means changing the string too.
 */
#include "story/levels/StartFinish.h"

#include "engine/core/Engine.h"
#include "services/ads/AdController.h"
#include "services/platform/PlatformHub.h"

void StartFinish::on_create() { AdController::Call(engine(), &AdController::InitializeBannerAds); }

void StartFinish::on_first_frame() {
  AdController::Call(engine(), &AdController::showbanner);
  invoke("Play", 3.0f);
}

void StartFinish::Play() { engine().load_scene("MainMenu"); }

void StartFinish::Moregames() {
  if (auto* hub = engine().system<services::PlatformHub>())
    hub->open_other_game_page();
  else
    log().warning("StartFinish: no platform services in this run; the store page is not opened");
}
