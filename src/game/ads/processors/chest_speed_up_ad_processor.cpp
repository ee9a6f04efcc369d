/*
 * Speeds up one chest: the hash from the start call is sent back to confirm the ad, and a
 * cancelled confirmation gives false.
 */
#include "game/ads/processors/chest_speed_up_ad_processor.h"

#include "game/ads/ad_api.h"
#include "game/core/profile/profile.h"
#include "game/server/request_canceled_exception.h"

namespace game {

Task<> ChestSpeedUpAdProcessor::StartOnServer() {
  adHash = co_await ServerApi::SpeedUpChestWithAdAsync(chestId);
}

void ChestSpeedUpAdProcessor::StartCanceled() {
  LogCanceled("ChestSpeedUpAdProcessor.RequestAd");
}

Task<bool> ChestSpeedUpAdProcessor::AdReward() try {
  co_await ServerApi::ConfirmChestAdRewardAsync(chestId, adHash);
  // Awaited before the result, so an owner that hears true can read the chests at once.
  co_await Profile::LoadChests();
  co_return true;
} catch (const RequestCanceledException&) {
  LogCanceled("ProcessReward");
  co_return false;
}

}  // namespace game
