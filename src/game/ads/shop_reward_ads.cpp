/*
 * Runs the shop's widget off the processor's status, which `SetStatus` turns into visible objects.
 * `Init` asks the server, and its answer leads either to an offer, once a video is loaded, or to a
 * timeout that `Update` ends. A watched ad comes back through `ProcessReward`, which pays out and
 * starts again with `Init`. `SetStatus` reads `data` and `availableAt`, so both must be up to date
 * before the status is set.
 */
#include "game/ads/shop_reward_ads.h"

#include "engine/scene/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "game/core/profile/profile.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/countdown/ui_text_mesh_countdown.h"
#include "game/ui/effects/focus_particles.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/tmp_icons.h"

namespace game {
namespace {

/// Seconds of a timeout whose length the server does not tell.
constexpr int UNKNOWN_TIMEOUT = 60;

}  // namespace

DESCRIBE(ShopRewardAds) {
  FIELDS(available, unavailable, watchButton, loadingButton, watchToEarnText, watchToEarnKey, countdown);
  HANDLERS(OnWatchClick);
}

void ShopRewardAds::OnEnable() {
  adProcessor = std::make_shared<ShopCoinsAdProcessor>();
  adProcessor->onRewardStatusChanged.Add(this, &ShopRewardAds::SetStatus);
  AdMob::OnReward.Add(this, &ShopRewardAds::ProcessReward);
  AdMob::OnVideoLoaded.Add(this, &ShopRewardAds::OfferAdIfLoaded);
  Init();
}

void ShopRewardAds::OnDisable() {
  adProcessor->onRewardStatusChanged.RemoveAll(this);
  AdMob::OnReward.RemoveAll(this);
  AdMob::OnVideoLoaded.RemoveAll(this);
  soloCtsVideoAdsData.request_stop();
}

void ShopRewardAds::Update() {
  // `data` still holds the last answer, so the button returns without asking the server again.
  if (adProcessor->rewardStatus() == RewardStates::OnTimeout && WallClock::Seconds() >= availableAt)
    adProcessor->SetRewardStatus(RewardStates::NotClaimed);
}

void ShopRewardAds::OnWatchClick() {
  // The status alone is not enough: closing the ad sets `NotClaimed` even while its reward is
  // still being confirmed, and then `data` is empty.
  if (data && adProcessor->rewardStatus() == RewardStates::NotClaimed) adProcessor->RequestAd();
}

Task<> ShopRewardAds::Init() try {
  // Without `data`, a video that loads during the request cannot bring up the offer before the
  // server has answered.
  data.reset();
  adProcessor->SetRewardStatus(RewardStates::Pending);
  // Stops the request of an earlier `Init` and puts a new source in place, since a stopped one
  // stays stopped.
  std::exchange(soloCtsVideoAdsData, {}).request_stop();
  const PremiumVideoAdsData answer =
      co_await ServerApi::GetPremiumVideoAdsDataAsync(soloCtsVideoAdsData.get_token());
  Log::Info("PremiumAds: {}, {}, {}", answer.status, JsonValue(answer.nextVideo).ToText(), answer.amount);
  if (!IsActiveAndEnabled()) co_return;

  data = answer;
  // The lambda has its own copies of key and amount, so it does not depend on `data`, which
  // `ProcessReward` empties.
  ShowTranslated(*watchToEarnText,
                 [key = watchToEarnKey, amount = data->amount] { return OfferText(key, amount); });
  if (answer.status == 0) {
    OfferAdIfLoaded();
  } else {
    // Set before the status, because `SetStatus` starts the countdown from it. A `nextVideo` of
    // 300 ends the timeout in 300 seconds, none at all in 60.
    availableAt = WallClock::Seconds() + answer.nextVideo.value_or(UNKNOWN_TIMEOUT);
    adProcessor->SetRewardStatus(RewardStates::OnTimeout);
  }
} catch (const RequestCanceledException&) {
  LogCanceled("ShopRewardAds.Init");
}

void ShopRewardAds::OfferAdIfLoaded() {
  // `Pending` covers several waits, and only the one for a video may end here: `data` rules out an
  // unanswered request, `IsRunning` an ad under way.
  const bool waitsForAd =
      data && adProcessor->rewardStatus() == RewardStates::Pending && !adProcessor->IsRunning();
  if (waitsForAd && AdMob::HasLoadedVideo(adProcessor->videoType))
    adProcessor->SetRewardStatus(RewardStates::NotClaimed);
}

Task<> ShopRewardAds::ProcessReward() {
  if (!adProcessor->IsRunning() || !data) co_return;
  // Emptied before the wait, so a second reward event stops at the check above and the watch
  // button stays hidden until `Init` has a new answer.
  const int amount = std::exchange(data, std::nullopt)->amount;
  if (co_await adProcessor->AdReward()) {
    // The balance rises at once by the offered amount; the profile is loaded without waiting for
    // it.
    Profile::Money += amount;
    if (particles) particles->Explode(amount, /*useCoins=*/true);
    Profile::LoadOnlineProfileDataAsync();
  }
  // Needed after a refusal too, since `data` is gone and only `Init` fills it again.
  if (IsActiveAndEnabled()) Init();
}

void ShopRewardAds::SetStatus(RewardStates state) {
  Log::Info("Premium coins ad is setting status to {}.", EnumName(state));
  const bool onTimeout = state == RewardStates::OnTimeout;
  const bool canWatch = state == RewardStates::NotClaimed && data;
  available->SetActive(!onTimeout);
  unavailable->SetActive(onTimeout);
  watchButton->SetActive(canWatch);
  loadingButton->SetActive(!canWatch);
  if (onTimeout)
    countdown->CountdownForDuration(availableAt - WallClock::Seconds(), TimeFormat::DecimalFormat_Chest);
}

std::string ShopRewardAds::OfferText(const std::string& key, int amount) {
  const std::string coins = fmt::format("<color=#ffff00>+{}</color>", amount);
  return Utf8::ToUpper(Translate(key, {{"{coins}", coins}}) + TmpIcons::coin);
}

}  // namespace game
