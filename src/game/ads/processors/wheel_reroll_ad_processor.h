#pragma once

#include "game/ads/ad_api.h"
#include "game/ads/processors/rewarded_ad_processor.h"

namespace game {

/// Pays for rerolls of an event's modifiers. Its events come a frame after their cause, and `onAdClosed`
/// is held back while the server confirms a reward, unless that is refused.
class WheelRerollAdProcessor final : public RewardedAdProcessor {
 public:
  WheelRerollAdProcessor(int eventID, int remainingAttempts)
      : RewardedAdProcessor(AdMob::VideoType::WheelReroll),
        data{.next_video = remainingAttempts > 0},
        eventID(eventID) {}

  /// True when the server has granted the reroll.
  Task<bool> AdReward() override;

  /// The last start's answer, with the last end's `next_video`.
  AdData data;

 private:
  Task<> StartOnServer() override;
  void AdClosed() override;
  void AdFailedToShow() override;
  void StartCanceled() override;
  Task<> RaiseNextFrame(Event<> IAdProcessor::* event);

  int eventID;
  bool processingResponse = false;
};

}  // namespace game
