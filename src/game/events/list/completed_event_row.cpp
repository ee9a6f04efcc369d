/*
 * Shows an ended event from the wait for the server's evaluation to the claiming of the reward.
 * Until the status is completed, Update counts down and then polls through UpdateStatus, which
 * stores the new status in eventData and has ShowStatus swap the waiting info for the claim
 * button. Claim fetches the rewards and sets rewardsClaimed, after which Update just plays the
 * finish animation. SetEventData must come before SetDynamicData, because the reward lookup needs
 * eventData.
 */
#include "game/events/list/completed_event_row.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/collection/chests/chest_navigation.h"
#include "game/core/profile/profile.h"
#include "game/events/detail/event_detail_screen.h"
#include "game/events/event_api.h"
#include "game/events/event_utility.h"
#include "game/events/views/event_reward_row.h"
#include "game/menu/bars/ui_bottom_panel.h"
#include "game/menu/shell/ui_main_menu.h"

namespace game {

DESCRIBE(CompletedEventRow) {
  FIELDS(position, cooldownTimerText, rewardRow, claimButton, cooldonwInfoHolder, notRanked);
  HANDLERS(ShowResultTable);
}

void CompletedEventRow::SetEventData(std::shared_ptr<EventData> data) {
  EventRow::SetEventData(std::move(data));
  ShowStatus();
}

void CompletedEventRow::SetDynamicData(const EventsDynamicData& data) {
  EventRow::SetDynamicData(data);
  position->text = EventUtility::Ordinal(data.position);
  notRanked->SetActive(!data.position);
  // OwnRewards reads eventDynamicData, so the base call above must have stored the state first. A
  // player without a position gets entry 0 of the table.
  rewardRow->SetReward(data.position.value_or(0), OwnRewards(), /*isCurrentReward=*/true,
                       /*isCompledtedEvent=*/true);
}

void CompletedEventRow::Update() {
  // The chest screen interrupts the animation, so it is asked for until it has played.
  if (rewardsClaimed) return PlayFinish();
  if (!eventData || eventData->status == EventStatus::completed) return;

  // A SecondsLeft of -70 makes sinceEnd 70, which leaves 210 - 70 = 140 seconds and shows "2m20s".
  const double sinceEnd = -eventData->SecondsLeft();
  if (std::abs(sinceEnd) < COOLDOWN_SECONDS) {
    const int left = COOLDOWN_SECONDS - static_cast<int>(sinceEnd);
    cooldownTimerText->text = fmt::format("<color=#F87764>{}m{}s", left / 60, left % 60);
    return;
  }
  cooldownTimerText->text = "0m:00s";
  // updateTime starts at POLL_SECONDS, so polling begins as soon as the cooldown is over, and
  // later polls come a little over 20 seconds apart.
  updateTime += Time::DeltaTime();
  if (updateTime <= POLL_SECONDS) return;
  updateTime = 0;
  UpdateStatus();
}

void CompletedEventRow::ShowResultTable() {
  EventDetailScreen::Open(eventData, eventDynamicData, /*finishedEvent=*/true);
}

void CompletedEventRow::ShowStatus() {
  claimButton->SetActive(eventData->status == EventStatus::completed);
  cooldonwInfoHolder->SetActive(eventData->status != EventStatus::completed);
}

Task<> CompletedEventRow::UpdateStatus() {
  Log::Warning("TRYING TO EVALUATE");
  const std::optional<EventsDynamicData> state = co_await ServerApi::GetSingleDynamic(eventData->id_event);
  // The row can be gone after the wait. A failed read changes nothing, and Update asks again after
  // the next interval.
  if (!IsAlive() || !state) co_return;
  // ShowStatus looks at eventData and not at the dynamic state, so the status has to be copied
  // over before it runs.
  eventData->status = state->status;
  SetDynamicData(*state);
  ShowStatus();
  if (state->status == EventStatus::completed) Log::Warning("EVALUATED");
}

Task<> CompletedEventRow::Claim() {
  const auto turn = claim.TryBegin();
  // A refused request leaves rewardsClaimed false, so the player can try again; after a success
  // the flag turns further presses away.
  if (!turn || rewardsClaimed) co_return;
  const EventResultData answer = co_await ServerApi::GetEventReward(eventData->id_event);
  if (!answer.result) {
    Log::Error("Event id:{} didn't get rewards", eventData->id_event);
    co_return;
  }
  rewardsClaimed = true;

  if (answer.chest_rewards.empty()) {
    MainMenu()->BottomPanel->RefreshNotification();
    co_await Profile::LoadOnlineProfileDataAsync();
    if (MainMenu()) MainMenu()->RefreshTopPanelData();
    co_return;
  }
  const auto chest = std::make_shared<EventChest>();
  chest->rewards = answer.chest_rewards;
  chest->tier = ChestTier();
  ShowChestScreen(chest);
}

std::vector<DefinitionEventRewards> CompletedEventRow::OwnRewards() const {
  return EventData::GetEventRewards(eventData->type_event)[eventDynamicData.position.value_or(0)];
}

int CompletedEventRow::ChestTier() const {
  constexpr int LOWEST_TIER = 1;
  const std::vector<DefinitionEventRewards> rewards = OwnRewards();
  // The first "chests" entry decides, and its id_item serves as the tier. Without such an entry
  // the tier is 1.
  const auto chest = std::ranges::find(rewards, "chests", &DefinitionEventRewards::type_item);
  return chest == rewards.end() ? LOWEST_TIER : chest->id_item;
}

}  // namespace game
