/*
 * Links the chapter game's global variables with the ad front and the ad SDK. on_frame polls the
 * request flag and passes it on, while the SDK's events arrive through three subscriptions that
 * end in closing the panel or paying the reward. The subscriptions follow the enabled state of the
 * behaviour.
 */
#include "services/ads/UI_admob.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "platform/ads_sdk/AdSimulator.h"
#include "services/platform/PlatformHub.h"
#include "services/ads/AdController.h"

void UI_admob::describe(engine::Describe<UI_admob>& d) {
  d.NS_OP(HandleOnAdClosed)
      .NS_OP(HandleRewardBasedVideoClosed)
      .NS_OP(CloseOpenPanel)
      .NS_OP(HandleRewardBasedVideoRewarded);
}

void UI_admob::on_frame() {
  // A request is consumed in the frame it is seen, so requests made together
  // give one interstitial; one that finds no ad loaded is dropped.
  if (!VariblesGlobal::ShowADinter) return;
  VariblesGlobal::ShowADinter = false;
  AdController::Call(engine(), &AdController::ShowInterstitial);
}

void UI_admob::on_enable() { subscribe(); }
void UI_admob::on_disable() { unsubscribe(); }
// May follow on_disable, and the destructor calls it once more; after the first call sdk_ is null
// and the rest return early.
void UI_admob::on_destroy() { unsubscribe(); }

void UI_admob::subscribe() {
  // A non-null sdk_ means subscribed, which keeps a second call from registering the handlers
  // twice and losing the first ids.
  if (sdk_) return;
  auto* hub = engine().system<services::PlatformHub>();
  if (!hub) return;
  sdk_ = &hub->ads();
  // The callbacks capture this, so they must be unsubscribed before the object goes.
  on_inter_hidden_ = sdk_->interstitial.hidden.subscribe(
      [this](const std::string&, const platform::AdInfo&) { HandleOnAdClosed(); });
  on_rewarded_hidden_ = sdk_->rewarded.hidden.subscribe(
      [this](const std::string&, const platform::AdInfo&) { HandleRewardBasedVideoClosed(); });
  on_reward_ = sdk_->rewarded.received_reward.subscribe(
      [this](const std::string&, const platform::AdReward&, const platform::AdInfo&) {
        HandleRewardBasedVideoRewarded();
      });
}

void UI_admob::unsubscribe() {
  if (!sdk_) return;
  sdk_->interstitial.hidden.unsubscribe(on_inter_hidden_);
  sdk_->rewarded.hidden.unsubscribe(on_rewarded_hidden_);
  sdk_->rewarded.received_reward.unsubscribe(on_reward_);
  sdk_ = nullptr;
}

void UI_admob::HandleOnAdClosed() { CloseOpenPanel(); }
void UI_admob::HandleRewardBasedVideoClosed() { CloseOpenPanel(); }

void UI_admob::CloseOpenPanel() {
  if (engine::SceneObject* panel = engine().find("PanelLoad")) engine().destroy(*panel);
}

void UI_admob::HandleRewardBasedVideoRewarded() {
  // Paid on the reward event, not on closing, so an ad closed without a reward adds nothing.
  VariblesGlobal::Ammo += 3;
  VariblesGlobal::ADrewadShowed = 1;
  if (engine::SceneObject* icon = engine().find("IcoPresent")) engine().destroy(*icon);
}
