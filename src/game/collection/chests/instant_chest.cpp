#include "game/collection/chests/instant_chest.h"

#include "game/collection/chests/chest_api.h"
#include "game/prelude.h"
#include "game/server/request_canceled_exception.h"

namespace game {

Task<> InstantChest::SetBasicInfo(int chestTier, std::string hash) try {
  tier = chestTier;
  ChestRewards granted = co_await ServerApi::GetInstantChestAsync(hash);
  if (!granted.empty()) rewards = std::move(granted);
} catch (const RequestCanceledException&) {
  LogCanceled("InstantChestData.SetBasicInfo");
}

Task<bool> InstantChest::FetchReward() {
  ChestRewards taken = co_await ServerApi::GetChestRewardsAsync("premium_take", std::nullopt, tier);
  if (!taken.empty()) rewards = std::move(taken);
  co_return !rewards.empty();
}

}  // namespace game
