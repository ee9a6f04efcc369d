#pragma once

#include "game/prelude.h"
#include "game/race_screens/ranking/ranking_api.h"

// What the leaderboards and the cup's tables have in common.

namespace game {

/// Stands for the time or the score of one who has none.
inline const std::string DNF = "DNF";

/// How one player did on one track.
struct TrackResult {
  std::string time = DNF;
  /// -1 without a time, and 0 where the server names no place.
  int standing = -1;
};

std::optional<int> IndexOfUser(const RankTable& table, int userId);
TrackResult ResultOfUser(const RankTable& trackTimes, int userId);
/// Counts from 1. Nothing for a player who is not in the cup or has no score.
std::optional<int> PlaceInCup(const RankTable& cup, int userId);

/// "Larchmere CUP"; empty for an unknown resort.
std::string CupName(int resortId);
/// Writes the name of the cup of the resort being played.
void SetCurrentCupText(Text& label);

/// Writes a division's name in its colour, or nothing when the division is not known.
void SetDivisionText(Text& label, std::optional<int> divisionId);

/// Brings a row as near to the middle of its list as the list's ends allow.
void CentreRow(ScrollView& list, const Object& row);

}  // namespace game
