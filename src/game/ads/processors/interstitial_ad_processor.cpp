/*
 * Shows one interstitial and reports its outcome once. `RequestAd` subscribes before it shows the
 * ad, so an event raised during the call is heard too. Each outcome goes to `Finish`, which
 * unsubscribes, waits a frame and raises the event it was given.
 */
#include "game/ads/processors/interstitial_ad_processor.h"

namespace game {

void InterstitialAdProcessor::RequestAd() {
  // The listeners keep the processor, so an owner that only subscribes need not.
  const auto self = std::static_pointer_cast<InterstitialAdProcessor>(shared_from_this());
  AdMob::OnInterstitialFailedToLoad.Add(this,
                                        [self] { self->Finish(&InterstitialAdProcessor::adFailedToLoad); });
  AdMob::OnInterstitialAdClosed.Add(this, [self] { self->Finish(&InterstitialAdProcessor::onAdClosed); });
  if (!AdMob::ShowInterstitialVideo(videoType)) Finish(&InterstitialAdProcessor::onAdFailedToShow);
  AdMob::RequestVideo(videoType);
}

Task<bool> InterstitialAdProcessor::AdReward() {
  throw std::logic_error("An interstitial has no reward");
  co_return false;
}

Task<> InterstitialAdProcessor::Finish(Outcome outcome) {
  AdMob::OnInterstitialFailedToLoad.RemoveAll(this);
  AdMob::OnInterstitialAdClosed.RemoveAll(this);
  co_await NextFrame();
  // If showing both raises a failed load and returns false, `Finish` runs twice; the first to get
  // here raises its event, the second finds `finished` set.
  if (!std::exchange(finished, true)) (this->*outcome).Raise();
}

}  // namespace game
