/*
 * Confirms a reroll and keeps the closing of the ad from overtaking the answer. While
 * `processingResponse` is set, `AdClosed` raises nothing, and a refusal raises `onAdClosed` from
 * `AdReward` instead. Both events pass through `RaiseNextFrame`.
 */
#include "game/ads/processors/wheel_reroll_ad_processor.h"

#include "game/server/request_canceled_exception.h"

namespace game {

Task<bool> WheelRerollAdProcessor::AdReward() try {
  processingResponse = true;
  const AdData answer = co_await ServerApi::ConfirmRerollAdAsync(eventID, data.hash);
  // Only this field is taken over, so the rest of `data` stays as the start call left it.
  data.next_video = answer.next_video;
  processingResponse = false;
  if (!answer.result) co_await RaiseNextFrame(&IAdProcessor::onAdClosed);
  co_return answer.result;
} catch (const RequestCanceledException&) {
  LogCanceled("ProcessReward");
  processingResponse = false;
  co_return false;
}

Task<> WheelRerollAdProcessor::StartOnServer() {
  data = co_await ServerApi::StartRerollAdAsync(eventID);
}

void WheelRerollAdProcessor::AdClosed() {
  // Not awaited: the hook returns at once and the event follows in the next frame.
  if (!processingResponse) RaiseNextFrame(&IAdProcessor::onAdClosed);
}

void WheelRerollAdProcessor::AdFailedToShow() {
  RaiseNextFrame(&IAdProcessor::onAdFailedToShow);
}

void WheelRerollAdProcessor::StartCanceled() {
  LogCanceled("WheelRerollAdProcessor.RequestAd");
}

Task<> WheelRerollAdProcessor::RaiseNextFrame(Event<> IAdProcessor::* event) {
  co_await NextFrame();
  (this->*event).Raise();
}

}  // namespace game
