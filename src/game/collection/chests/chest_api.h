#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "game/collection/chests/cooldown_chest.h"
#include "game/core/action_buy_data.h"
#include "game/server/action_key.h"

namespace game::ServerApi {

/// The occupied slots; none when the answer has errors.
engine::Task<std::optional<std::vector<ChestState>>> GetSlotChests(std::stop_token stop);
/// Starts a locked chest's countdown. False when the server refuses.
engine::Task<bool> UnlockChestAsync(int idChests, ActionKey key = {});
/// The gems that the server took, or -1 when it refused.
engine::Task<int> OpenChestWithGemsAsync(int idChest, ActionKey key = {});
/// The hash for `GetInstantChestAsync`; empty when the server refused.
engine::Task<std::string> InstantOpenChestWithGemsAsync(int idChest, ActionKey key = {});
/// Its hash holds one hash for each chest, joined by ";".
engine::Task<std::optional<ActionBuyData>> BuyOpenAllChests();

// The contents of chests. A failed answer gives an empty list.

/// Takes a slot's chest ("take", by id) or a bought one ("premium_take", by rarity).
engine::Task<ChestRewards> GetChestRewardsAsync(std::string action, std::optional<int> idChests,
                                                std::optional<int> idRarity, ActionKey key = {});
engine::Task<ChestRewards> GetInstantChestAsync(std::string hash, ActionKey key = {});
/// One list for each of the hashes, which are joined by ";".
engine::Task<std::vector<ChestRewards>> GetInstantChestsContentAsync(std::string hashes);

}  // namespace game::ServerApi
