#pragma once
// The chapter game's ad hook. Every frame it turns the request flag
// VariblesGlobal.ShowADinter into one interstitial of the ad front (shown
// only if one is loaded; a request that finds none is dropped). Its handlers
// close the loading panel when a full-screen ad closes and pay out a
// rewarded ad: while it is enabled they are subscribed to the ad SDK's
// interstitial hidden, rewarded hidden and rewarded received-reward events,
// the same events the ad front listens to (docs/chapter.md).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace platform {
class AdSimulator;
}

class UI_admob : public engine::Behaviour {
 public:
  ~UI_admob() override { unsubscribe(); }
  static void describe(engine::Describe<UI_admob>& d);

  void on_frame() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  // An interstitial closed.
  void HandleOnAdClosed();
  // A rewarded ad closed.
  void HandleRewardBasedVideoClosed();
  // Destroys the loading panel "PanelLoad" if there is one.
  void CloseOpenPanel();
  // A rewarded ad paid out: three stun-gun charges, and the present icon
  // "IcoPresent" goes away.
  void HandleRewardBasedVideoRewarded();

 private:
  void subscribe();
  void unsubscribe();

  platform::AdSimulator* sdk_ = nullptr;
  std::uint64_t on_inter_hidden_ = 0;
  std::uint64_t on_rewarded_hidden_ = 0;
  std::uint64_t on_reward_ = 0;
};
