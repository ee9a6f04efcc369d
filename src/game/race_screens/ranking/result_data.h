#pragma once

#include <optional>
#include <string>

#include "game/prelude.h"

namespace game {

struct Player;

/// What a race has brought.
struct ResultData {
  /// Names the chest that it earned; empty for none.
  std::string hash;
  int experience = 0;
  std::optional<int> activity_chest_points;
  std::optional<int> activity_chest_milestone;
  /// The server offers an upgrade of the skier.
  bool ingame_offer = false;
  RECORD(hash, experience, activity_chest_points, activity_chest_milestone, ingame_offer)
};

/// What a result says of the event that it was raced in; by default, of none.
struct EventEntry {
  static constexpr int NO_MODIFIER = -1;

  std::optional<int> id_event;
  std::optional<int> action;
  int leftModifier = NO_MODIFIER;
  int rightModifier = NO_MODIFIER;
};

namespace ServerApi {

/// Nothing when the server refuses the result, or its answer cannot be read.
Task<std::optional<ResultData>> SendLevelResultAsync(Player playerData, EventEntry event = {});

/// For developers: stores a run as the opponent of one of its track's tasks.
Task<bool> UpdateDefinitionOpponent(Player playerData, std::string ghost, int numTask);

}  // namespace ServerApi

}  // namespace game
