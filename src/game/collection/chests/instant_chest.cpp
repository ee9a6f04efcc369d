/*
 * Fills a chest that has no slot or countdown, either from a hash that the server already granted
 * or by taking one of its tier; both paths replace the rewards only with a non-empty answer.
 */
#include "game/collection/chests/instant_chest.h"

#include "game/collection/chests/chest_api.h"
#include "game/prelude.h"
#include "game/server/connection_panel.h"
#include "game/server/request_canceled_exception.h"

namespace game {

Task<> InstantChest::SetBasicInfo(int chestTier, std::string hash) try {
  tier = chestTier;
  ChestRewards granted = co_await ServerApi::GetInstantChestAsync(hash);
  if (!granted.empty()) rewards = std::move(granted);
} catch (const RequestCanceledException&) {
  LogCanceled("InstantChestData.SetBasicInfo");
}

// A method, so that the chest lives as long as it is asked for.
Task<bool> InstantChest::FetchReward() {
  co_return co_await AskUntilAgreed([this](ServerApi::ActionKey key) { return Take(std::move(key)); });
}

Task<bool> InstantChest::Take(ServerApi::ActionKey key) {
  // The chest is asked for by rarity, with no id, so tier must be set beforehand.
  ChestRewards taken =
      co_await ServerApi::GetChestRewardsAsync("premium_take", std::nullopt, tier, std::move(key));
  if (!taken.empty()) rewards = std::move(taken);
  co_return !rewards.empty();
}

}  // namespace game
