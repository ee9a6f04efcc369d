#pragma once

#include <map>
#include <memory>

#include "engine/core/event.h"
#include "game/race_screens/ranking/ranking_api.h"

namespace game {

/// What the server last said of one track's leaderboard. The statics read the current resort's cache.
struct TrackInfo {
  std::optional<int> rarity;  ///< The division.
  std::optional<MultiplayerOpponent> nextOpponent;
  RankTable allTrackTimes;
  RankTable filteredTrackTimes;
  std::optional<std::string> playerBestTime;  ///< "hh:mm:ss.ff".

  /// Null when it is not cached. A negative `resortId` means the current resort.
  static const TrackInfo* GetTrackInfo(int trackId, int resortId = -1);
  /// A copy, or null.
  static std::shared_ptr<MultiplayerOpponent> GetNextOpponent(int trackId);
  static std::optional<std::string> GetBestTimeOnTrack(int trackId);
  /// Counts from 1; 0 when the player is not ranked.
  static int GetPlayerPosition(int trackId);
  static RankTable GetFilteredTrackTimes(int trackId);
  /// The leader and the four rows around the player, or else the top five.
  static RankTable GetFilteredTrackTimes(const RankTable& trackTimes);
};

/// What the server last said of a resort's cup and leaderboards. Screens fetch it, and then read it at
/// leisure. Nothing leaves the cache, so pointers into it stay valid; a fetch replaces the tables that they
/// hold.
struct ResortInfo {
  std::optional<int> start;
  std::optional<int> end;     ///< Seconds from the fetch to the cup's end.
  std::optional<int> rarity;  ///< The division.
  std::optional<int> novice;
  std::map<int, TrackInfo> tracksInfo;
  RankTable allOverallTimes;
  RankTable filteredOverallTimes;

  /// Raised after every fetch that succeeded.
  static inline engine::Event<> OnDataRefreshed;

  /// Fails when the server answers with errors; a cancelled fetch ends quietly.
  static engine::Task<> FetchResortInfo(int resortId);
  /// Null when it is not cached. A negative `resortId` means the current resort.
  static const ResortInfo* GetResortInfo(int resortId = -1);
};

}  // namespace game
