/*
 * Runs one chest slot as a small state machine: a server record or a successful request sets the
 * status, and OnChestStatusChanged tells the listeners. Contents travel apart from the status:
 * paying to open a locked chest leaves a hash, FetchReward trades it for rewards, and OpenChest
 * clears them. Because a reload can change the slot during a wait, the contents are tied to a
 * chest id and not to the slot.
 */
#include "game/collection/chests/cooldown_chest.h"

#include "game/collection/chests/chest_api.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/prelude.h"
#include "game/server/connection_panel.h"
#include "game/server/request_canceled_exception.h"

namespace game {

using enum CooldownChestStatus;

float CooldownChest::currentChestTime() const {
  return cooldownToOpenChest - static_cast<float>(WallClock::Seconds() - timeChestOpened);
}

namespace {

const DefinitionLootboxChests* RowOfTier(int tier) {
  const auto& rows = DataHolder::definitionLootboxChests;
  const auto row = std::ranges::find(rows, tier, &DefinitionLootboxChests::rarity);
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace

// Charges for each started step of waiting time. With steps of 600 seconds at 2 gems, a locked
// chest of 3600 seconds costs 6 steps, or 12 gems, and a pending one with 601 seconds left costs 2
// steps, or 4. The check for a positive step also keeps zero out of the division.
int CooldownChest::gemsToOpen() const {
  const DefinitionLootboxChests* row = RowOfTier(tier);
  if (status == OPENED_CHEST || !row || row->unlock_time_devaluation <= 0) return 0;

  const float seconds =
      status == PENDING_CHEST ? std::max(currentChestTime(), 0.f) : static_cast<float>(row->time);
  const float steps = std::ceil(seconds / static_cast<float>(row->unlock_time_devaluation));
  return row->unlock_price_devaluation * static_cast<int>(steps);
}

void CooldownChest::SetChestTime(std::optional<ChestState> chestState) {
  chestTime = chestState;
  if (!chestState) return SetNoChest();

  // The tier comes first because SetLockedChest reads its table row for the duration.
  tier = chestState->tier;
  id = chestState->id_chests;
  if (!chestState->datetime) {
    SetLockedChest();
  } else if (*chestState->datetime >= 1) {
    SetPendingChest(static_cast<float>(*chestState->datetime));
  } else {
    SetOpenChest();
  }
}

void CooldownChest::SetNoChest() {
  id = 0;
  // The server empties the slot once the chest is paid for or taken, and the chest screen has yet to show it.
  if (hash.empty() && rewards.empty()) tier = 0;
  ChangeStatus(NO_CHEST);
}

void CooldownChest::OpenChest() {
  // Rewards go first, since SetNoChest keeps the tier while there are any left.
  rewards.clear();
  SetNoChest();
}

void CooldownChest::SetLockedChest() {
  if (status == LOCKED_CHEST) return;
  ChangeStatus(LOCKED_CHEST);
  cooldownToOpenChest = TableDuration();
}

// Raises the event even when the chest is already pending, because a reload brings a new remaining
// time; ChangeStatus would stay silent then.
void CooldownChest::SetPendingChest(float seconds) {
  cooldownToOpenChest = seconds;
  timeChestOpened = WallClock::Seconds();
  status = PENDING_CHEST;
  OnChestStatusChanged.Raise();
}

void CooldownChest::SetOpenChest() {
  ChangeStatus(OPENED_CHEST);
}

void CooldownChest::ChangeStatus(CooldownChestStatus newStatus) {
  if (std::exchange(status, newStatus) != newStatus) OnChestStatusChanged.Raise();
}

float CooldownChest::TableDuration() const {
  const DefinitionLootboxChests* row = RowOfTier(tier);
  return row ? static_cast<float>(row->time) : DEFAULT_CHEST_TIME;
}

// Repeated calls for the same chest keep what it has, so a retry loses neither hash nor rewards.
void CooldownChest::KeepOnlyContentsOf(int chestId) {
  if (std::exchange(contentsId, chestId) == chestId) return;
  rewards.clear();
  hash.clear();
}

// A method, so that the chest lives as long as it is asked for.
Task<bool> CooldownChest::AskUntilAgreed(Task<bool> (CooldownChest::*ask)(ServerApi::ActionKey),
                                         std::optional<std::string> notDone) {
  co_return co_await game::AskUntilAgreed([this, ask](ServerApi::ActionKey key) { return (this->*ask)(key); },
                                          std::move(notDone));
}

Task<bool> CooldownChest::StartUnlocking(ServerApi::ActionKey key) {
  return ServerApi::UnlockChestAsync(id, std::move(key));
}

Task<bool> CooldownChest::UnlockChest() try {
  const bool started = co_await AskUntilAgreed(&CooldownChest::StartUnlocking);
  co_await NextFrame();
  // The table's time stands in until the reload below brings the server's own countdown.
  if (started) SetPendingChest(TableDuration());
  co_await Profile::LoadChests();
  co_return started;
} catch (const RequestCanceledException&) {
  LogCanceled("CooldownChestData.UnlockChest");
  co_return false;
}

Task<bool> CooldownChest::UnlockChestWithGems() {
  co_return co_await ShowServerUnlessPaid(co_await AskUntilAgreed(&CooldownChest::PayToEndCountdown));
}

Task<bool> CooldownChest::UnlockChestWithGemsInstantly() {
  co_return co_await ShowServerUnlessPaid(co_await AskUntilAgreed(&CooldownChest::PayToOpen));
}

// The server may have been paid although it could not say so.
Task<bool> CooldownChest::ShowServerUnlessPaid(bool paid) {
  if (paid) co_return true;
  co_await Profile::LoadChests();
  co_await Profile::LoadOnlineProfileDataAsync();
  co_return false;
}

Task<bool> CooldownChest::PayToEndCountdown(ServerApi::ActionKey key) {
  const int spent = co_await ServerApi::OpenChestWithGemsAsync(id, std::move(key));
  // A price of 0 is a success; only a negative answer counts as a refusal.
  if (spent < 0) co_return false;
  Profile::Gems -= spent;
  SetOpenChest();
  co_return true;
}

Task<bool> CooldownChest::PayToOpen(ServerApi::ActionKey key) {
  // Copied before the wait, because a reload meanwhile may set id to 0 or to another chest's.
  const int chestId = id;
  const std::string proof = co_await ServerApi::InstantOpenChestWithGemsAsync(chestId, std::move(key));
  if (proof.empty()) co_return false;

  KeepOnlyContentsOf(chestId);
  hash = proof;
  // Has to come before SetOpenChest, after which gemsToOpen gives 0.
  Profile::Gems -= gemsToOpen();
  SetOpenChest();
  cooldownToOpenChest = TableDuration();
  timeChestOpened = WallClock::Seconds();
  co_return true;
}

Task<bool> CooldownChest::FetchReward(ServerApi::ActionKey key) {
  // An instant opening frees the slot on the server, so a reload may have emptied it before the fetch.
  const bool paidButUnfetched = status == NO_CHEST && !hash.empty();
  // After such a reload id is already 0, and passing it here would drop the hash that was paid
  // for.
  if (!paidButUnfetched) KeepOnlyContentsOf(id);

  ChestRewards contents =
      co_await (hash.empty() ? ServerApi::GetChestRewardsAsync("take", id, std::nullopt, std::move(key))
                             : ServerApi::GetInstantChestAsync(hash, std::move(key)));
  // An empty answer keeps the hash for another attempt, and rewards fetched earlier for this chest
  // still count as success.
  if (!contents.empty()) {
    rewards = std::move(contents);
    hash.clear();
  }
  co_return !rewards.empty();
}

Task<bool> CooldownChest::TakeChest(std::optional<std::string> notDone) {
  return AskUntilAgreed(&CooldownChest::FetchReward, std::move(notDone));
}

}  // namespace game
