#pragma once

#include "engine/core/record.h"

namespace game {

/// One level of the club room.
struct DefinitionClubsLounge {
  int level = 0;
  int coins = 0;
  int donate_coins = 0;
  int count_players = 0;
  RECORD(level, coins, donate_coins, count_players)
};

/// The activity that earns one rank of the club chest.
struct DefinitionClubsChest {
  int rank = 0;
  int activity_points = 0;
  RECORD(rank, activity_points)
};

enum class ChatSettings { updateFrequency, maxCharacters, maxMessages, spamTime };

struct DefinitionChat {
  ChatSettings name = ChatSettings::updateFrequency;
  int value = 0;
  RECORD(name, value)
};

}  // namespace game
