#pragma once

#include <optional>
#include <string>

#include "local_server/core/context.h"

namespace local_server {

inline const std::string CLUB_LEADER = "leader";
inline const std::string CLUB_CO_LEADER = "co_leader";
inline constexpr int OPEN_CLUB = 1;

struct Membership {
  int club = 0;
  /// Empty for a plain member.
  std::string status;
  Seconds joinedAt = 0;
  Seconds nextDonationAt = 0;
};

/// A setting of tables/clubs.yaml.
const Json& ClubRule(const Context& context, const char* name);
/// The row of a club room level; null beyond the last.
const Json* LoungeRow(const Context& context, int level);

std::optional<Membership> MembershipOf(Context& context, int person);
int MemberCount(Context& context, int club);
int MemberLimit(Context& context, int club);
/// A club's members as the game reads them, with the `activity_points` that each earned there from `from`
/// until `to`, the most active first.
Json MembersOf(Context& context, int club, Seconds from, Seconds to);
int SumOf(const Json& rows, const char* field);

void AddMember(Context& context, int club, int person, const std::string& status, Seconds at);
void PostMessage(Context& context, int club, int person, const std::string& text, Seconds at);
/// What a donation costs at the club's level.
int DonationAmount(Context& context, int club);
/// Books coins that have been paid, and raises the room's level when they suffice.
void BookDonation(Context& context, int club, int person, int amount);

/// Founds the simulated clubs if there are none yet, and lets simulated players do what they would have done
/// by now: join players' clubs, chat and donate.
void SimulateClubs(Context& context);
/// One of the club's simulated members, if it has any, says hello.
void GreetNewcomer(Context& context, int club);
/// Now and then one of the club's simulated members answers a line that a player has written, a little later.
void MaybeReply(Context& context, int club);

}  // namespace local_server
