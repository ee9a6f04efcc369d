/*
 * Runs the ad for one slot, with `adRewardStatus` as the guard: a request takes it from
 * `NotClaimed` to `Pending`, and an ending puts it back.
 */
#include "game/ads/processors/daily_deal_ad_processor.h"

#include "game/ads/ad_api.h"
#include "game/server/request_canceled_exception.h"

namespace game {

void DailyDealAdProcessor::RequestAd() {
  if (adRewardStatus != RewardStates::NotClaimed) return;
  adRewardStatus = RewardStates::Pending;
  RewardedAdProcessor::RequestAd();
}

Task<bool> DailyDealAdProcessor::AdReward() try {
  buyData = co_await ServerApi::ConfirmDailyDealAdRequest(slot, adHash);
  co_return true;
} catch (const RequestCanceledException&) {
  LogCanceled("OnAdReward");
  co_return false;
}

Task<> DailyDealAdProcessor::StartOnServer() {
  adHash = co_await ServerApi::StartDailyDealAdAsync(slot);
}

void DailyDealAdProcessor::AdClosed() {
  // Comes before the event, so a listener that asks for another ad in its handler is not turned
  // away by `RequestAd`.
  StopPending();
  onAdClosed.Raise();
}

void DailyDealAdProcessor::AdFailedToShow() {
  StopPending();
  onAdFailedToShow.Raise();
}

void DailyDealAdProcessor::StartCanceled() {
  LogCanceled("DailyDealSlot.OnAdClickButton");
  StopPending();
}

void DailyDealAdProcessor::StopPending() {
  // Only `Pending` is undone: a deal marked `Claimed` while the ad was still open stays claimed
  // when it closes.
  if (adRewardStatus == RewardStates::Pending) adRewardStatus = RewardStates::NotClaimed;
}

}  // namespace game
