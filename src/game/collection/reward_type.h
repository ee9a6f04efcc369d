#pragma once

#include <optional>
#include <string_view>

namespace game {

/// The members are spelled as the server spells them.
enum class RewardType { none = -1, money, gems, chests, cards, skill, experiences, medals };

/// Reads a member's exact name or its decimal value.
std::optional<RewardType> ParseRewardType(std::string_view text);

}  // namespace game
