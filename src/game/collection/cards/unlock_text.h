#pragma once

#include <string>
#include <string_view>

namespace game {

/// Tells which resort makes a card ("cards") or a skill ("skill") obtainable.
std::string UnlockText(int idReward, std::string_view typeReward);

}  // namespace game
