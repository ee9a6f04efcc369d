/*
 * Chooses which ad button a chest's dialog shows and carries a watched ad through to the shortened
 * or opened chest. Opening the dialog, the end of a cooldown and a paid reward all lead to
 * `RefreshAdStatus`, which shows what `CurrentOffer` works out from the chest's state. A click
 * creates a processor for that chest, and `ProcessReward` acts only while that processor is
 * running, because the reward event is common to all rewarded ads.
 */
#include "game/ads/chest_modal_reward_ads.h"

#include "engine/io/json_value.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/collection/chests/chest_navigation.h"
#include "game/collection/chests/cooldown_chest.h"
#include "game/core/data_holder.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/countdown/ui_text_mesh_countdown.h"
#include "game/ui/text/localisator.h"

namespace game {
namespace {

/// The `ads_status` of a chest that ads cannot speed up.
constexpr int NO_ADS = -1;

// The loop runs to the end, so the last row of a tier wins: rows of 600 and 900 give 900. A tier
// without a row gives no value.
std::optional<int> SecondsSavedPerAd(int tier) {
  std::optional<int> seconds;
  for (const DefinitionAds& row : DataHolder::definitionAds) {
    if (row.id_rarity == tier) seconds = row.time;
  }
  return seconds;
}

void LogAdStatus(const ChestState& state) {
  Log::Info("Chest Ad Status {} {} {} {}", state.id_chests, JsonValue(state.datetime).ToText(),
            JsonValue(state.ads_status).ToText(), JsonValue(state.ads_next_speedUp).ToText());
}

/// The ad has unlocked the chest, whether or not the server then hands it over.
Task<> OpenChest(std::shared_ptr<CooldownChest> chest) try {
  if (co_await chest->TakeChest(Translate("AdChestNotTaken"))) ShowChestScreen(chest);
} catch (const RequestCanceledException&) {
  LogCanceled("ChestModalRewardAds.OpenChest");
}

}  // namespace

DESCRIBE(ChestModalRewardAds) {
  FIELDS(adButton, adButtonOpenNow, adButtonCooldown, adButtonTime, cooldownButtonCountdown, onSpedUp,
         onUnlocked);
  HANDLERS(OnAdBtnClick);
}

void ChestModalRewardAds::OnOpen(std::shared_ptr<CooldownChest> chest) {
  chestData = std::move(chest);
  RefreshAdStatus();
}

void ChestModalRewardAds::OnAdBtnClick() {
  if (!CanWatch()) return;
  Log::Info("Trying to speed up chest with id {}", chestData->id);
  // Each ad gets a new processor; `CanWatch` has made sure that the previous one is no longer
  // running.
  adProcessor = std::make_shared<ChestSpeedUpAdProcessor>(chestData->id);
  adProcessor->RequestAd();
}

void ChestModalRewardAds::OnEnable() {
  AdMob::OnReward.Add(this, &ChestModalRewardAds::ProcessReward);
}

void ChestModalRewardAds::OnDisable() {
  AdMob::OnReward.RemoveAll(this);
}

void ChestModalRewardAds::Update() {
  if (isOnCooldown && CooldownLeft() <= 0) RefreshAdStatus();
  // Checked every frame, since an ad may finish loading or be used up elsewhere while the dialog
  // is open.
  adButton->interactable = adButtonOpenNow->interactable = CanWatch();
}

void ChestModalRewardAds::RefreshAdStatus() {
  if (chestData->chestTime) LogAdStatus(*chestData->chestTime);
  const SpeedUpOffer offer = CurrentOffer();
  isOnCooldown = offer.kind == SpeedUpOffer::Kind::Cooldown;
  adButton->SetActive(offer.kind == SpeedUpOffer::Kind::SpeedUp);
  adButtonOpenNow->SetActive(offer.kind == SpeedUpOffer::Kind::OpenNow);
  adButtonCooldown->SetActive(isOnCooldown);
  if (offer.secondsSaved) adButtonTime->text = FormatTimeSaved(*offer.secondsSaved);
  if (isOnCooldown)
    cooldownButtonCountdown->CountdownForDuration(CooldownLeft(), TimeFormat::StringFormat_Chest);
}

SpeedUpOffer ChestModalRewardAds::CurrentOffer() const {
  if (chestData->status != CooldownChestStatus::PENDING_CHEST) return {};
  const ChestState state = chestData->chestTime.value_or(ChestState());
  // A missing status counts as `NO_ADS`, so a chest without ad data shows no button.
  if (state.ads_status.value_or(NO_ADS) == NO_ADS) {
    Log::Info("Ad status -1, hide everything");
    return {};
  }
  return ChooseSpeedUpOffer(AdMob::variant(), state.datetime.value_or(0), SecondsSavedPerAd(chestData->tier),
                            CooldownLeft() > 0);
}

double ChestModalRewardAds::CooldownLeft() const {
  const std::optional<ChestState>& state = chestData->chestTime;
  if (!state || !state->ads_next_speedUp) return 0;
  // The server's value counts from the chest's opening time: opened at 1000 with a value of 600,
  // the next ad is allowed at 1600, so at 1450 there are 150 seconds left.
  return chestData->timeChestOpened + *state->ads_next_speedUp - WallClock::Seconds();
}

bool ChestModalRewardAds::CanWatch() const {
  const bool busy = waitForReward || (adProcessor && adProcessor->IsRunning());
  return !busy && AdMob::HasLoadedVideo(AdMob::VideoType::Speedup);
}

Task<> ChestModalRewardAds::ProcessReward() {
  if (!adProcessor || !adProcessor->IsRunning()) co_return;
  // Keeps the buttons disabled until a frame after the server call, whatever the processor reports
  // meanwhile.
  waitForReward = true;
  const bool reloaded = co_await adProcessor->AdReward();
  co_await NextFrame();
  waitForReward = false;
  if (!reloaded) co_return;

  // The dialog closes by itself when its countdown ends, but the chest that the ad has paid for still opens.
  const bool unlocked = chestData->status == CooldownChestStatus::OPENED_CHEST;
  // The dialog may have been destroyed during the waits above, so its buttons and events are used
  // only if it still exists.
  if (IsAlive()) {
    RefreshAdStatus();
    (unlocked ? onUnlocked : onSpedUp).Raise();
  }
  // Not awaited. The task holds its own share of the chest, so it can outlast the dialog.
  if (unlocked) OpenChest(chestData);
}

}  // namespace game
