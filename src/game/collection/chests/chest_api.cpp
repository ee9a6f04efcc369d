/*
 * Sends the chest requests: listing, unlocking, paying with gems and collecting rewards. Purchases
 * go through action_buy and yield a gem count or a hash, and a hash can be exchanged for rewards
 * through GetRewardQuery, singly or several in one request. Failures come back as plain values
 * such as false, -1, an empty string or an empty list, so callers must test for these.
 */
#include "game/collection/chests/chest_api.h"

#include "engine/core/strings.h"
#include "game/prelude.h"
#include "game/server/server_api.h"

namespace game::ServerApi {
namespace {

/// The purchase mutation for one chest, answering with `selection`.
GraphQLRequest BuyChestAction(const char* action, int idChest, std::string_view selection) {
  // Doubled braces are fmt's escape for single ones; only the lone pair is replaced, by the
  // selection.
  const std::string document = fmt::format(
      "mutation action_buy ($id_user: Int, $action: String, $id_chests: Int, $sec_token: String) {{\n"
      "  action_buy (id_user: $id_user, action: $action, id_chests: $id_chests, sec_token: $sec_token) {{\n"
      "    {}\n"
      "  }}\n"
      "}}",
      selection);
  return Document(document, {User(), {"action", action}, {"id_chests", idChest}, Token()});
}

/// A purchase may have gone through although its answer also carries errors. A refusal has no data, and so
/// no member to miss.
template <class T>
std::optional<T> ReadPurchase(const GraphQLResponse& response, std::string_view member) {
  // Errors are logged but do not end the read, unlike in the calls that go through Check.
  LogErrors(response);
  if (!response.data.IsObject()) return std::nullopt;
  return response.GetDataMemberAs<std::optional<T>>("action_buy", member);
}

QuerySubSection RewardsQuery(Arguments arguments) {
  return {"chests", std::move(arguments), {"reward", "id_item", "amount"}};
}

QuerySubSection GetRewardQuery(std::string_view hash) {
  return RewardsQuery({User(), {"action", "get_reward"}, {"hash", hash}, Token()});
}

// Used both to build the combined query and to read its answer, so the two sides agree on the
// names.
std::string ChestAlias(size_t index) {
  return fmt::format("chest{}", index);
}

}  // namespace

Task<std::optional<std::vector<ChestState>>> GetSlotChests(std::stop_token stop) {
  const QuerySubSection chests{"chests",
                               {{"request", "all"}, User(), Token()},
                               {"id_chests", "ads_status", "ads_next_speedUp", "datetime", "tier", "slot"}};
  co_return Read<std::optional<std::vector<ChestState>>>(
      co_await MakeRequestAsync(Query(chests), {.soloCt = stop}), "chests");
}

Task<bool> UnlockChestAsync(int idChests, ActionKey key) {
  // Id 0 is turned away without a request.
  if (idChests == 0) co_return false;
  const QuerySubSection unlock{
      "chests", {User(), {"action", "unlock"}, {"id_chests", idChests}, Token()}, {"id_chests", "datetime"}};
  // The selected fields are not read; the caller learns only whether the answer passed the check.
  co_return Check(co_await MakeRequestAsync(Query(unlock), {.key = std::move(key)}));
}

Task<int> OpenChestWithGemsAsync(int idChest, ActionKey key) {
  const GraphQLRequest request = BuyChestAction("ChestsSpeedUp", idChest, "spendedGems");
  // The fallback is -1 and not 0, so a failed read stays distinct from a purchase that reports 0
  // gems spent.
  co_return ReadPurchase<int>(co_await MakeRequestAsync(request, {.key = std::move(key)}), "spendedGems")
      .value_or(-1);
}

Task<std::string> InstantOpenChestWithGemsAsync(int idChest, ActionKey key) {
  const GraphQLRequest request = BuyChestAction("ChestsInstantOpen", idChest, "result hash");
  co_return ReadPurchase<std::string>(co_await MakeRequestAsync(request, {.key = std::move(key)}), "hash")
      .value_or("");
}

Task<std::optional<ActionBuyData>> BuyOpenAllChests() {
  const QuerySubSection buy{
      "action_buy", {User(), Token(), {"id_chests", 0}, {"action", "SpeedUpAllChests"}}, {"result", "hash"}};
  co_return Read<std::optional<ActionBuyData>>(co_await MakeRequestAsync(Mutation(buy)), "action_buy");
}

Task<ChestRewards> GetChestRewardsAsync(std::string action, std::optional<int> idChests,
                                        std::optional<int> idRarity, ActionKey key) {
  // An absent id does not equal 0, so a call without a chest id still goes out; only an explicit 0
  // returns early with no rewards.
  if (idChests == 0) co_return ChestRewards();
  const QuerySubSection take =
      RewardsQuery({User(), {"action", action}, {"id_chests", idChests}, {"id_rarity", idRarity}, Token()});
  co_return ReadList<ChestReward>(co_await MakeRequestAsync(Query(take), {.key = std::move(key)}), "chests");
}

Task<ChestRewards> GetInstantChestAsync(std::string hash, ActionKey key) {
  co_return ReadList<ChestReward>(
      co_await MakeRequestAsync(Query(GetRewardQuery(hash)), {.key = std::move(key)}), "chests");
}

// The pieces made by the split are views into `hashes`, which is held by value and so outlives the
// loop.
Task<std::vector<ChestRewards>> GetInstantChestsContentAsync(std::string hashes) {
  std::vector<QuerySubSection> chests;
  for (const std::string_view hash : Split(hashes, ';')) {
    // The alias takes the count of queries so far, so skipped empty pieces leave no gap: "a;;b"
    // gives chest0 and chest1.
    if (!hash.empty()) chests.push_back(GetRewardQuery(hash).Aliased(ChestAlias(chests.size())));
  }
  const GraphQLResponse response = co_await MakeRequestAsync(CreateMultiquery(chests));

  std::vector<ChestRewards> contents;
  // A failed check gives an empty outer list. Otherwise there is one entry per non-empty hash, in
  // the order given.
  if (!Check(response)) co_return contents;
  for (size_t i = 0; i < chests.size(); ++i)
    contents.push_back(response.GetDataListAs<ChestReward>(ChestAlias(i)));
  co_return contents;
}

}  // namespace game::ServerApi
