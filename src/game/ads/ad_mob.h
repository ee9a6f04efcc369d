#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/ads/interstitial_pacing.h"

/// The game's side of the ads SDK. It loads ads ahead of need, shows them, and forbids restarts while one is
/// on screen. All rewarded uses share one queue; each interstitial has its own. It lasts through a restart.
namespace game::AdMob {

/// What an ad is loaded or shown for.
enum class VideoType {
  Speedup,
  Premium,
  DailyDeal,
  Upgrade,
  EventBuyIn,
  WheelReroll,
  InterstitialChest,
  InterstitialAfterplay,
};

constexpr bool IsRewarded(VideoType type) {
  return type < VideoType::InterstitialChest;
}

/// Raised before `OnRewardedAdClosed` of the same ad.
inline engine::Event<> OnReward;
inline engine::Event<> OnRewardedAdClosed;
/// Carries the type that the ad was requested for, but a rewarded ad serves every rewarded type.
inline engine::Event<VideoType> OnVideoLoaded;
inline engine::Event<> OnRewardedAdFailedToShow;
inline engine::Event<VideoType> OnRewardedAdFailedToLoad;
inline engine::Event<> OnInterstitialAdClosed;
/// Also raised for an interstitial that cannot be shown.
inline engine::Event<VideoType> OnInterstitialFailedToLoad;

/// Starts the SDK once, or again with empty queues when forced. Every call undoes `Reset`.
void Init(const std::string& variant, bool personalizedAds, bool forceInit);
/// The application restarts: until the next `Init`, ads lead to no further server calls.
void Reset();

bool initialized();
bool isCanceled();
/// The server's name for the rules by which ads speed up this player's chests.
const std::string& variant();

/// Adds one ad to the type's queue.
void RequestVideo(VideoType type);
/// Whether the oldest ad of the type's queue is ready.
bool HasLoadedVideo(VideoType type);

// Each is false when the oldest ad of the queue is not ready.
bool ShowRewardedVideo(VideoType type);
bool ShowInterstitialVideo(VideoType type);

}  // namespace game::AdMob
