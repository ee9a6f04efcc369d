#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/record.h"
#include "game/race/player.h"

namespace game {

/// One row of a leaderboard.
struct RankTableDataStruct {
  /// In an excerpt, the row's index in the full table.
  int idxInTable = 0;
  int id_user = 0;
  std::string username;
  std::string country;
  /// The place; in a cup's table, the score.
  std::optional<int> position;
  std::string finalTime;  ///< "hh:mm:ss.ff".
  RECORD(id_user, username, country, position, finalTime)
};

using RankTable = std::vector<RankTableDataStruct>;

/// A track's leaderboard, or with track 0 the resort's cup.
struct RankingData {
  std::optional<int> start;
  std::optional<int> end;  ///< Seconds until the cup ends.
  std::optional<int> id_track;
  std::optional<int> id_rarity;  ///< The division.
  std::string novice;            ///< A number.
  RankTable table;
  RECORD(start, end, id_track, id_rarity, novice, table)
};

/// The player's best time on a track.
struct UserTrackTimeData {
  int id_track = 0;
  std::string finalTime;
  RECORD(id_track, finalTime)
};

/// The player whose ghost is the next to beat on a track.
struct MultiplayerOpponent final : Opponent {
  int position = 0;
  RECORD(id_track, position, name, country, finalTime, splitTime, ghost, id_card, id_skill_1, id_skill_2,
         id_skill_3)

  std::string GetChallengeText() const override;
};

struct MpResortData {
  std::vector<RankingData> rankingData;
  std::vector<UserTrackTimeData> userTrackTimes;
  std::vector<MultiplayerOpponent> nextOpponents;
};

namespace ServerApi {
/// Nothing when the server answers with errors.
engine::Task<std::optional<MpResortData>> GetResortRankingAsync(int resortId);
}  // namespace ServerApi

}  // namespace game
