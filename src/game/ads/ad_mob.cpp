/*
 * Keeps rewarded and interstitial ads queued, shows the oldest and turns the SDK's callbacks into
 * game events. `RequestVideo` puts an ad in its queue and notes its type in `adTypes`;
 * `ShowOldest` takes it out, notes the type it now serves and shuts the restart gate. The listener
 * then finds the ad's type by its address, raises the matching event and opens the gate again once
 * the ad has ended or paid. The queues, the type map and the flags are shared by the whole file,
 * and `Init` has to run before an ad can load.
 */
#include "game/ads/ad_mob.h"

#include <deque>
#include <map>
#include <thread>

#include <fmt/std.h>

#include "engine/data/read.h"
#include "game/ads/ad_mob_settings.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "sdk/services.h"

namespace game::AdMob {
namespace {

constexpr float RELOAD_DELAY = 5;

/// The requested ads of one ad unit, oldest first.
struct AdQueue {
  const char* name;
  sdk::AdFormat format;
  std::string unitId = {};
  std::deque<std::shared_ptr<sdk::Ad>> ads = {};
};

AdQueue generalRewarded{"generalRewarded", sdk::AdFormat::Rewarded};
AdQueue chestInterstitial{"chestInterstitial", sdk::AdFormat::Interstitial};
AdQueue afterplayInterstitial{"afterplayInterstitial", sdk::AdFormat::Interstitial};
/// What each ad was requested or shown for, until it closes or fails.
std::map<const sdk::Ad*, VideoType> adTypes;

bool started = false;
// Set by `Reset` and cleared by every `Init`. While set, a finished reward leaves the restart gate
// alone and a closed interstitial asks for no offer.
bool canceled = false;
bool personalized = false;
std::string playerVariant;

AdQueue& QueueOf(VideoType type) {
  if (IsRewarded(type)) return generalRewarded;
  return type == VideoType::InterstitialChest ? chestInterstitial : afterplayInterstitial;
}

/// Lets go of an ad that has closed or failed, and tells what it was for.
VideoType Forget(const sdk::Ad& ad) {
  // The type is copied before the entry goes, since it also picks the queue. An ad that was shown
  // has already left its queue, so the erase below matters for one that failed to load: left in
  // front, it would hide the ads behind it.
  const VideoType type = adTypes.at(&ad);
  adTypes.erase(&ad);
  std::erase_if(QueueOf(type).ads, [&](const auto& queued) { return queued.get() == &ad; });
  return type;
}

// Another failure of the new request comes back here, so a rewarded ad is tried again every five
// seconds or so until one loads.
Task<> ReloadAfterDelay(VideoType type) {
  co_await WaitForRealSeconds(RELOAD_DELAY);
  Log::Info("Delay video reload started on type {}", EnumName(type));
  co_await NextFrame();
  RequestVideo(type);
}

Task<> FinishReward() {
  co_await NextFrame();
  // A change of 0 restarts the interstitial delay but keeps the milestone, so a player who has
  // just watched a rewarded ad is not soon shown an interstitial.
  lastInterstitialTime().UpdateTime(0);
  // The ad's closing may have let a restart begin, which keeps the gate shut for itself.
  if (!canceled) GameManager::SetCanRestart(true);
}

Task<> FinishInterstitial() {
  co_await NextFrame();
  // The milestone moves on and is saved before the event is raised, so handlers already see the
  // new pacing.
  lastInterstitialTime().UpdateTime(1);
  Log::Info("Ad Milestone is {}", lastInterstitialTime().adMilestone);
  OnInterstitialAdClosed.Raise();
  GameManager::SetCanRestart(true);
  // The profile's flag stops a repeat once the server has made the offer.
  if (!Profile::InterstitialOfferCreated() && !canceled) co_await CreateNoAdsOffer();
}

/// Turns the SDK's callbacks into the events.
class Listener final : public sdk::AdListener {
  void OnAdLoaded(const sdk::Ad& ad) override {
    const VideoType type = adTypes.at(&ad);
    Log::Info("AdMob.OnAdLoaded of type {}", EnumName(type));
    OnVideoLoaded.Raise(type);
  }

  void OnAdFailedToLoad(const sdk::Ad& ad, const std::string& message) override {
    const VideoType type = Forget(ad);
    if (IsRewarded(type)) {
      Log::Info("AdMob.OnAdFailedToLoad of type {} : {}", EnumName(type), message);
      OnRewardedAdFailedToLoad.Raise(type);
      ReloadAfterDelay(type);
    } else {
      // The next attempt to show one requests another.
      Log::Info("AdMob.OnAdFailedToLoad {} : {}", EnumName(type), message);
      OnInterstitialFailedToLoad.Raise(type);
    }
  }

  void OnAdOpening(const sdk::Ad& ad) override {
    Log::Info("AdMob.OnAdOpening of type {}", EnumName(adTypes.at(&ad)));
  }

  void OnAdFailedToShow(const sdk::Ad& ad, const std::string& message) override {
    // `ShowOldest` shut the gate before the attempt, so it has to open here for both kinds. Unlike
    // a failed load, this requests no replacement.
    const VideoType type = Forget(ad);
    Log::Info("AdMob.OnAdFailedToShow of type {}: {}", EnumName(type), message);
    IsRewarded(type) ? OnRewardedAdFailedToShow.Raise() : OnInterstitialFailedToLoad.Raise(type);
    GameManager::SetCanRestart(true);
  }

  void OnAdRewarded(const sdk::Ad& ad) override {
    Log::Info("AdMob.OnAdRewarded of type {}", EnumName(adTypes.at(&ad)));
    // The ad stays in `adTypes` here, because its closing is still to come and looks it up again.
    OnReward.Raise();
    FinishReward();
  }

  void OnAdClosed(const sdk::Ad& ad) override {
    if (IsRewarded(Forget(ad))) {
      Log::Info("AdMob.OnAdClosed rewarded ad closed.");
      OnRewardedAdClosed.Raise();
      GameManager::SetCanRestart(true);
    } else {
      Log::Info("AdMob.OnAdClosed interstitial ad closed.");
      FinishInterstitial();
    }
  }

  void OnAdLeavingApplication(const sdk::Ad&) override {
    GameManager::SetCanRestart(true);
    Log::Info("Admob.Interstiatial_OnAdLeavingApplication is leaving app.");
  }
} listener;

void UseAdUnits(const AdMobSettings::AdUnitOSConfiguration& units) {
  generalRewarded.unitId = units.adUnitIdRewarded;
  chestInterstitial.unitId = units.adUnitIdChestInterstitial;
  afterplayInterstitial.unitId = units.adUnitIdAfterplayInterstitial;
  for (AdQueue* queue : {&generalRewarded, &chestInterstitial, &afterplayInterstitial}) queue->ads.clear();
}

/// `suits` says whether the caller can show an ad of that type at all.
bool ShowOldest(VideoType type, bool suits) {
  if (!started) {
    Log::Warning("AdMob trying to show video but AdMob is not initialized");
    Init(Profile::AdVariant, /*personalizedAds=*/false, /*forceInit=*/false);
  }
  // `suits` keeps an interstitial type out of the rewarded path and the reverse. A refusal leaves
  // the queue and the restart gate untouched.
  if (!suits || !HasLoadedVideo(type)) {
    Log::Warning("AdMob trying to show video of type {} but none is loaded!", EnumName(type));
    return false;
  }
  auto& ads = QueueOf(type).ads;
  const std::shared_ptr<sdk::Ad> ad = std::move(ads.front());
  ads.pop_front();
  // An ad requested for Speedup may be shown for Premium. Overwriting the entry makes later
  // callbacks report Premium, and both types lead to the same queue.
  adTypes[ad.get()] = type;
  // The gate shuts before `Show`, so that a callback which opens it cannot be overtaken by this
  // line.
  GameManager::SetCanRestart(false);
  ad->Show();
  return true;
}

}  // namespace

void Init(const std::string& variant, bool personalizedAds, bool forceInit) {
  // Cleared ahead of the early return, so a restarted game gets its server calls back even though
  // the SDK keeps running.
  canceled = false;
  if (started && !forceInit) return;

  const auto settings = ReadAs<AdMobSettings>(Node::Load("AdMobSettings.yaml"));
  personalized = personalizedAds;
  playerVariant = variant;
  sdk::Installed().ads->SetConsent(personalized);
  sdk::Installed().ads->Initialize(settings.appId);
  UseAdUnits(settings.adUnitVariant.androidConfig);
  lastInterstitialTime();  // Starts the day's pacing, unless start-up has.
  // Has to precede the requests below: `RequestVideo` calls `Init` while this is false, and the
  // two would call each other without end.
  started = true;

  if (!settings.requestVideoOnInit) return;
  // One request for each queue. Speedup stands for all the rewarded types, which share theirs.
  for (const VideoType type :
       {VideoType::Speedup, VideoType::InterstitialChest, VideoType::InterstitialAfterplay})
    RequestVideo(type);
}

void Reset() {
  canceled = true;
}

bool initialized() {
  return started;
}

bool isCanceled() {
  return canceled;
}

const std::string& variant() {
  return playerVariant;
}

void RequestVideo(VideoType type) {
  Log::Info("AdMob.RequestVideo ({}) and is running on thread {}", EnumName(type),
            std::this_thread::get_id());
  // `Init` does the loading itself if the settings ask for it, so the call ends here instead of
  // adding a second ad.
  if (!started) {
    Log::Warning("AdMob requesting video without being initialized!");
    Init(Profile::AdVariant, Profile::Consent, /*forceInit=*/false);
    return;
  }
  AdQueue& queue = QueueOf(type);
  sdk::AdRequest request{.format = queue.format, .unitId = queue.unitId};
  // Tells AdMob to serve non-personalized ads.
  if (!personalized) request.extras["npa"] = "1";
  queue.ads.push_back(sdk::Installed().ads->Load(request, listener));
  // The listener reads this entry with `at`, which throws for an unknown ad, so it must exist
  // before the first callback.
  adTypes[queue.ads.back().get()] = type;
  Log::Info("{}.Count = {}", queue.name, queue.ads.size());
}

bool HasLoadedVideo(VideoType type) {
  const auto& ads = QueueOf(type).ads;
  // Looks at the front alone: with a first ad still loading and a second one ready, the answer is
  // false.
  return !ads.empty() && ads.front()->IsLoaded();
}

bool ShowRewardedVideo(VideoType type) {
  return ShowOldest(type, IsRewarded(type));
}

bool ShowInterstitialVideo(VideoType type) {
  const bool shown = ShowOldest(type, !IsRewarded(type));
  // Callers that wait for an interstitial to end learn of a refusal through the event as well as
  // the result.
  if (!shown) OnInterstitialFailedToLoad.Raise(type);
  return shown;
}

}  // namespace game::AdMob
