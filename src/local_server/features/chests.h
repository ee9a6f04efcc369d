#pragma once

#include "local_server/core/context.h"

namespace local_server {

/// What a chest of this tier could hold for the player now, as its preview promises. Nothing is credited.
std::vector<Reward> RollLoot(Account& account, int tier);

/// Credits `contents` at once, and returns the hash by which the game fetches them to show the opening.
std::string GrantChest(Account& account, const std::vector<Reward>& contents);
/// The same with rolled contents.
std::string GrantChest(Account& account, int tier);

/// A granted chest's `{reward, id_item, amount}` rows, naming cards and skills at the player's current level.
/// Empty if the hash is not one of this player's.
Json ChestContents(Account& account, const std::string& hash);

}  // namespace local_server
