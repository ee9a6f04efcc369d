/*
 * Pays for the attempt through one server call made twice, with "start" and then "end", where the
 * second carries the hash that the first returned.
 */
#include "game/ads/processors/event_buy_in_ad_processor.h"

#include "game/ads/ad_api.h"
#include "game/server/request_canceled_exception.h"

namespace game {

Task<bool> EventBuyInAdProcessor::AdReward() try {
  const auto hash = adsData.hash.empty() ? std::nullopt : std::optional(adsData.hash);
  co_return (co_await ServerApi::EventAdPayment(eventId, USAGE, "end", hash)).result;
} catch (const RequestCanceledException&) {
  LogCanceled("EventBuyInAdProcessor.AdReward");
  co_return false;
}

Task<> EventBuyInAdProcessor::StartOnServer() {
  adsData = co_await ServerApi::EventAdPayment(eventId, USAGE, "start", "");
}

void EventBuyInAdProcessor::StartCanceled() {
  LogCanceled("EventBuyInAdProcessor.RequestAd");
  // Raises `onAdFailedToShow`, so an owner waiting for an outcome also hears of a start that never
  // got as far as the ad.
  AdFailedToShow();
}

}  // namespace game
