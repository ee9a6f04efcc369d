/*
 * Earns coins with an ad and tells listeners each status it sets. A request makes it `Pending`; a
 * close, a failure, a cancelled start or the server's answer to the end call brings back
 * `NotClaimed`.
 */
#include "game/ads/processors/shop_coins_ad_processor.h"

#include "game/ads/ad_api.h"
#include "game/server/request_canceled_exception.h"

namespace game {

void ShopCoinsAdProcessor::RequestAd() {
  // `OnTimeout` does not stop a request here, so the caller has to check for it.
  if (state == RewardStates::Pending) return;
  SetRewardStatus(RewardStates::Pending);
  RewardedAdProcessor::RequestAd();
}

Task<bool> ShopCoinsAdProcessor::AdReward() try {
  if (AdMob::isCanceled()) co_return false;
  const bool granted = co_await ServerApi::ConfirmPremiumAdAsync(hash) > 0;
  SetRewardStatus(RewardStates::NotClaimed);
  if (granted) onReward.Raise();
  co_return granted;
} catch (const RequestCanceledException&) {
  LogCanceled("ShopRewardAds.ProcessReward");
  co_return false;
}

void ShopCoinsAdProcessor::SetRewardStatus(RewardStates status) {
  state = status;
  onRewardStatusChanged.Raise(status);
}

Task<> ShopCoinsAdProcessor::StartOnServer() {
  hash = co_await ServerApi::StartPremiumAdAsync();
}

void ShopCoinsAdProcessor::AdClosed() {
  Log::Info("AdClosed()");
  // Listeners hear of the close before the status changes; in `AdFailedToShow` the order is the
  // reverse.
  onAdClosed.Raise();
  SetRewardStatus(RewardStates::NotClaimed);
}

void ShopCoinsAdProcessor::AdFailedToShow() {
  SetRewardStatus(RewardStates::NotClaimed);
  onAdFailedToShow.Raise();
}

void ShopCoinsAdProcessor::StartCanceled() {
  LogCanceled("ShopRewardAds.OnWatchClick");
  SetRewardStatus(RewardStates::NotClaimed);
}

}  // namespace game
