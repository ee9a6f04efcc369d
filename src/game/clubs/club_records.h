#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "engine/core/time.h"
#include "game/ui/countdown/time_format.h"

namespace game {

// The roles in a club. A plain member has none.
inline constexpr auto CLUB_LEADER = "leader";
inline constexpr auto CLUB_CO_LEADER = "co_leader";

/// A member of a club, or a row of the club chest's activity list.
struct ClubPlayerData {
  int id_user = 0;
  std::string username;
  std::string country;
  std::string status;  ///< "leader", "co_leader", or anything else for a plain member.
  std::optional<int> activity_last_7days;
  std::optional<int> donated_cards_last_7days;
  std::optional<int> activity_points;  ///< In this period of the club chest; the activity list only.
  std::optional<int> donated_lounge;   ///< Coins given to the club room.
  RECORD(id_user, username, country, status, activity_last_7days, donated_cards_last_7days, activity_points,
         donated_lounge)
};

struct ClubInfoData {
  int id_club = 0;
  int id_logo = 0;     ///< An index into `ClubLogos`.
  int input_type = 0;  ///< 1 open, 2 closed.
  int min_activity = 0;
  std::string name;
  std::string country;
  std::string description;
  int num_players = 0;
  int max_players = 0;
  std::optional<int> activity_last_7days;
  std::optional<int> donated_cards_last_7days;
  int lounge_level = 0;        ///< Counted from 1.
  int lounge_donated = 0;      ///< Coins towards the next level.
  int player_donate_time = 0;  ///< Unix seconds from which the player may donate again.
  int position = 0;            ///< Only in `ClubsInfoData::my_club`.
  std::vector<ClubPlayerData> players;
  RECORD(id_club, id_logo, input_type, min_activity, name, country, description, num_players, max_players,
         activity_last_7days, donated_cards_last_7days, lounge_level, lounge_donated, player_donate_time,
         position, players)

  /// Null when the player is no member.
  const ClubPlayerData* FindMember(int userId) const {
    const auto member = std::ranges::find(players, userId, &ClubPlayerData::id_user);
    return member == players.end() ? nullptr : &*member;
  }
};

/// The answer of a club search.
struct ClubsInfoData {
  std::vector<ClubInfoData> list_clubs;
  std::vector<ClubInfoData> my_club;  ///< The player's club in the same ranking; only `position` is filled.
  std::optional<int> count_clubs;
  RECORD(list_clubs, my_club, count_clubs)
};

/// The answer to founding or editing a club.
struct ClubResultData {
  bool result = false;
  std::string error;  ///< A code such as "duplicate_name".
  RECORD(result, error)
};

struct JoinLeaveClubData {
  bool result = false;
  std::string errors;  ///< The text key of a refusal.
  RECORD(result, errors)
};

struct ClubchestStatusData {
  int rank = 0;             ///< Reached in this period; 0 for none.
  int time_end = 0;         ///< Seconds left of the period.
  int actual_progress = 0;  ///< The club's activity points in this period.
  RECORD(rank, time_end, actual_progress)

  /// When the answer was read: `time_end` counts from then, however long the status is kept.
  double fetchedAt = engine::WallClock::Seconds();

  double SecondsLeft() const { return time_end - (engine::WallClock::Seconds() - fetchedAt); }
  /// How the time left shows, on the club's panel and in the chest's dialog alike.
  static constexpr TimeFormat COUNTDOWN_FORMAT = TimeFormat::StringFormat_Short;
  /// Whether the chest can be collected.
  bool IsReady() const { return SecondsLeft() <= 0 && rank > 0; }
};

struct ClubroomDonationData {
  int id_user = 0;
  std::string username;
  std::string country;
  std::string status;
  int donated_lounge = 0;
  RECORD(id_user, username, country, status, donated_lounge)
};

struct ClubroomDonationsData {
  std::vector<ClubroomDonationData> list_donated;
  RECORD(list_donated)
};

struct MessageData {
  int id = 0;  ///< Later messages have higher ids.
  int id_user = 0;
  std::string message;
  int time = 0;  ///< Unix seconds.
  RECORD(id, id_user, message, time)

  // The chat fills these in from the member list.
  std::string author;
  std::string authorRole;
};

}  // namespace game
