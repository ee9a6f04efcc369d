#pragma once

#include "game/ads/processors/ad_processor.h"

namespace game {

/// Where an offer that is paid with an ad stands.
enum class RewardStates { NotClaimed, Pending, Claimed, OnTimeout };

/// The first half of every rewarded ad's handshake with the server: the start call, then the ad.
class RewardedAdProcessor : public IAdProcessor {
 public:
  using IAdProcessor::IAdProcessor;

  void RequestAd() override { RunAd(); }

  /// From `RequestAd` until the ad closes or fails. A reward at any other time is another ad's.
  bool IsRunning() const { return running; }

 protected:
  /// Makes the start call, and keeps what the end call needs of its answer.
  virtual Task<> StartOnServer() = 0;

  // The three ways in which a run ends.
  virtual void AdClosed() { onAdClosed.Raise(); }
  virtual void AdFailedToShow() { onAdFailedToShow.Raise(); }
  virtual void StartCanceled() = 0;

 private:
  Task<> RunAd();
  void SubscribeAdEvents();
  void UnsubscribeAdEvents();
  void EndWith(void (RewardedAdProcessor::*ending)());

  bool running = false;
};

}  // namespace game
