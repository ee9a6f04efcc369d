/*
 * Pays for one upgrade in two server calls: the start call's answer is kept in `responseHash` and
 * handed back by `AdReward`, so the same processor must serve both.
 */
#include "game/ads/processors/card_upgrade_ad_processor.h"

#include "game/ads/ad_api.h"
#include "game/server/request_canceled_exception.h"

namespace game {

Task<bool> CardUpgradeAdProcessor::AdReward() {
  return ServerApi::ConfirmUpgradeAdRequest(itemId, responseHash, isSkierCard);
}

Task<> CardUpgradeAdProcessor::StartOnServer() {
  responseHash = co_await ServerApi::StartUpgradeAdAsync(itemId, isSkierCard);
}

void CardUpgradeAdProcessor::StartCanceled() {
  LogCanceled("CarUpgradeAdProcessor.RequestAd");
}

}  // namespace game
