/*
 * Turns the server's text for a reward into a RewardType, trying it as a number before trying it
 * as a name.
 */
#include "game/collection/reward_type.h"

#include "engine/core/strings.h"
#include "game/prelude.h"

namespace game {

std::optional<RewardType> ParseRewardType(std::string_view text) {
  if (const auto number = ParseNumber<int>(text)) {
    const auto type = static_cast<RewardType>(*number);
    // "2" gives chests; a number outside -1 to 6 falls through to the name lookup.
    if (type >= RewardType::none && type <= RewardType::medals) return type;
  }
  return ParseEnum<RewardType>(text);
}

}  // namespace game
