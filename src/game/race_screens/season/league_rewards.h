#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/record.h"

namespace game {

/// A chest that the player has won in a resort's cup.
struct MPRewardInfo {
  int id_resort = 0;
  int id_reward = 0;  ///< The `id` of a `DefinitionRankRewards`.
  int rarity = 0;     ///< The division.
  int status = 0;     ///< 0 until it is collected.
  RECORD(id_resort, id_reward, rarity, status)
};

/// By resort, each in the server's order.
using LeagueRewards = std::map<int, std::vector<MPRewardInfo>>;

/// The answer to a claim.
struct RewardData {
  bool result = false;
  std::string hash;  ///< Fetches the chest's contents.
  RECORD(result, hash)
};

namespace DataHolder {
/// `RewardStatue::UpdateRewardData` replaces it.
inline LeagueRewards resortMpRewards;
std::span<const MPRewardInfo> GetMpRewards(int resortId);
}  // namespace DataHolder

namespace ServerApi {
/// Empty when the server answers with errors.
engine::Task<LeagueRewards> GetMPInfoRewardAsync();
engine::Task<RewardData> GetMPInfoRewardTakeAsync(int resortId, int rewardId);
}  // namespace ServerApi

}  // namespace game
