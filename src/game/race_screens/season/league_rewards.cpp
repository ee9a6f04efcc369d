/*
 * Reads the season rewards from the server, grouped by resort, and claims single ones, while the
 * lookup serves them from the shared map.
 */
#include "game/race_screens/season/league_rewards.h"

#include "game/prelude.h"
#include "game/server/server_api.h"

namespace game {

std::span<const MPRewardInfo> DataHolder::GetMpRewards(int resortId) {
  const auto found = resortMpRewards.find(resortId);
  // A resort without rewards gives an empty span. The span points into the map, so don't keep it
  // across a refresh, which replaces the map.
  if (found == resortMpRewards.end()) return {};
  return found->second;
}

Task<LeagueRewards> ServerApi::GetMPInfoRewardAsync() {
  const QuerySubSection list{
      "league_reward", {User(), Token()}, {"id_resort", "id_reward", "rarity", "status"}};
  const GraphQLResponse response = co_await MakeRequestAsync(Query(list));
  LeagueRewards rewards;
  for (const MPRewardInfo& reward : ReadList<MPRewardInfo>(response, "league_reward")) {
    // The first reward of a resort creates its list, so a resort without rewards has no key.
    rewards[reward.id_resort].push_back(reward);
  }
  co_return rewards;
}

Task<RewardData> ServerApi::GetMPInfoRewardTakeAsync(int resortId, int rewardId) {
  const QuerySubSection take{"league_reward_take",
                             {User(), {"id_resort", resortId}, {"id_reward", rewardId}, Token()},
                             {"result", "hash"}};
  const GraphQLRequest request =
      Document(fmt::format("mutation TakeMPReward {{ {} }}", QuerySubSection::BuildQuerySection(take)));
  co_return Read<RewardData>(co_await MakeRequestAsync(request), "league_reward_take");
}

}  // namespace game
