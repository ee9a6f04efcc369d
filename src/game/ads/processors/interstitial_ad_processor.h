#pragma once

#include "game/ads/processors/ad_processor.h"

namespace game {

/// Shows one interstitial. The owner hears exactly one of the three events, a frame after its cause.
class InterstitialAdProcessor final : public IAdProcessor {
 public:
  using IAdProcessor::IAdProcessor;

  void RequestAd() override;
  /// Fails: an interstitial has no reward.
  Task<bool> AdReward() override;

  bool IsFinished() const { return finished; }

  Event<> adFailedToLoad;

 private:
  using Outcome = Event<> InterstitialAdProcessor::*;

  Task<> Finish(Outcome outcome);

  bool finished = false;
};

}  // namespace game
