#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "game/clubs/club_records.h"
#include "game/collection/chests/chest_reward.h"
#include "game/server/action_key.h"

/// The club operations. They change nothing on the device: after a change, flush `ClubData` and reload the
/// profile. An answer with errors is logged and gives the default record, false or none; the reads of a club,
/// its room's donations and its chest ask again behind the connection panel instead, a few times, since their
/// default would read as an empty club.
namespace game::ServerApi {

engine::Task<ClubsInfoData> SearchClubDefault();
engine::Task<ClubsInfoData> SearchClubByNameAsync(std::string name);
engine::Task<ClubsInfoData> SearchClubByFilterAsync(int minPlayers, int maxPlayers, int minActivity,
                                                    bool onlyAvailable, std::optional<std::string> country);
engine::Task<ClubsInfoData> OrderClubsByAsync(std::string orderKey);
/// Nothing when it could not be loaded.
engine::Task<std::optional<ClubInfoData>> GetClubInfoAsync(int clubId);

/// `transaction` is "MoneyForGem" when the fee was paid with gems, and empty otherwise.
engine::Task<ClubResultData> CreateClubAsync(std::string name, std::string description, int logoId, int type,
                                             int minActivity, std::string country, std::string transaction);
engine::Task<ClubResultData> EditClubAsync(int clubId, std::string description, int logoId, int type,
                                           int minActivity, std::string country);
engine::Task<JoinLeaveClubData> JoinClubAsync(int userId, int clubId);
engine::Task<bool> LeaveClubAsync(int clubId);
engine::Task<bool> KickClubPlayerAsync(int userId);
engine::Task<bool> ToggleCoLeaderAsync(int coLeaderId);

engine::Task<bool> DonateClubAsync(int amount);
/// Nothing when they could not be loaded.
engine::Task<std::optional<ClubroomDonationsData>> GetClubroomDonationsAsync();

/// Fails when an answer without errors holds no status; nothing when it could not be loaded.
engine::Task<std::optional<ClubchestStatusData>> GetClubChestInfoAsync();
/// Nothing when it could not be loaded.
engine::Task<std::optional<std::vector<ClubPlayerData>>> GetClubchestActivityAsync();
/// Collects the club chest.
engine::Task<std::optional<ChestRewards>> GetClubChestRewardsAsync(ActionKey key = {});

/// The messages after `lastMessageId`, which is -1 for all of them.
engine::Task<std::optional<std::vector<MessageData>>> GetChatMessages(int clubId, int lastMessageId);
engine::Task<bool> SendMessage(std::string message, int clubId);

}  // namespace game::ServerApi
