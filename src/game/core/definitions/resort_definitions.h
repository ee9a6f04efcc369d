#pragma once

#include <string>

#include "engine/core/record.h"
#include "game/collection/reward_type.h"
#include "game/core/modes.h"

namespace game {

/// One track of one resort, as the server sends it.
struct DefinitionResorts {
  int id_resort = 0;
  int id_track = 0;
  int character_specialization = 0;  ///< Despite its name, the id of the recommended skier.
  int game_mode = 0;                 ///< A `TrackMode`.
  RECORD(id_resort, id_track, character_specialization, game_mode)
};

/// One entry of a resort's track list.
struct DefinitionResort {
  int id_track = 0;
  int recommended_skier = 0;
  int gameMode = 0;  ///< A `TrackMode`.
};

/// A card or skill that becomes obtainable with a resort.
struct DefinitionResortReward {
  int id_resort = 0;
  std::string type_reward;
  int id_reward = 0;
  int amount = 0;
  RECORD(id_resort, type_reward, id_reward, amount)
};

/// The medals that unlock a resort. In the player's medal list: the medals won there.
struct DefinitionResortUnlock {
  /// A resort that asks for this many medals or more is announced but cannot be played yet.
  static constexpr int COMING_SOON = 10000;

  int id_resort = 0;
  int amount = 0;
  TrackMode track_mode = TrackMode::Tutorial;  ///< Filled in the medal list only.
  RECORD(id_resort, amount, track_mode)

  /// 0 for a resort without a row.
  static int GetNeededMedals(int resortId);
};

/// A reward of a track task, as the server sends it.
struct DefinitionRewards {
  int id_track = 0;
  int num_task = 0;
  std::string type_item;
  int id_item = 0;
  int amount = 0;
  RECORD(id_track, num_task, type_item, id_item, amount)
};

/// A reward of a track task.
struct DefinitionReward {
  int id_track = 0;
  int numTask = 0;
  std::string type_item;
  int id_item = 0;
  int amount = 0;
  RECORD(id_track, numTask, type_item, id_item, amount)

  RewardType rewardType() const;
};

/// A season's reward for a place in a division.
struct DefinitionRankRewards {
  int id = 0;
  int novice = 0;
  int rarity = 0;  ///< The division.
  int position = 0;
  std::string type_reward;
  int amount = 0;
  int id_reward = 0;
  RECORD(id, novice, rarity, position, type_reward, amount, id_reward)
};

}  // namespace game
