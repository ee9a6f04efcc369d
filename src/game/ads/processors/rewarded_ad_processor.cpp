/*
 * Takes a rewarded ad from the start call to its end. The endings meet in `EndWith`, which
 * unsubscribes before it calls the virtual hook, so `IsRunning` is already false when the owner
 * hears of it.
 */
#include "game/ads/processors/rewarded_ad_processor.h"

#include "game/server/request_canceled_exception.h"

namespace game {

Task<> RewardedAdProcessor::RunAd() try {
  // Comes before the server call, so `IsRunning` covers the wait for the start as well.
  SubscribeAdEvents();
  co_await StartOnServer();
  // A refused show ends the run but not this flow: the next video is still requested a frame
  // later.
  if (!AdMob::ShowRewardedVideo(videoType)) EndWith(&RewardedAdProcessor::AdFailedToShow);
  co_await NextFrame();
  AdMob::RequestVideo(videoType);
} catch (const RequestCanceledException&) {
  EndWith(&RewardedAdProcessor::StartCanceled);
}

void RewardedAdProcessor::SubscribeAdEvents() {
  running = true;
  AdMob::OnRewardedAdClosed.Add(this, [this] { EndWith(&RewardedAdProcessor::AdClosed); });
  AdMob::OnRewardedAdFailedToShow.Add(this, [this] { EndWith(&RewardedAdProcessor::AdFailedToShow); });
}

void RewardedAdProcessor::UnsubscribeAdEvents() {
  running = false;
  AdMob::OnRewardedAdClosed.RemoveAll(this);
  AdMob::OnRewardedAdFailedToShow.RemoveAll(this);
}

void RewardedAdProcessor::EndWith(void (RewardedAdProcessor::*ending)()) {
  const auto self = shared_from_this();  // The owner may let go of it on hearing the end.
  UnsubscribeAdEvents();
  (this->*ending)();
}

}  // namespace game
