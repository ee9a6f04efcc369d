/*
 * Keeps the clubs' shared state in the database and plays the simulated members' part in it.
 * Nothing runs in the background: SimulateClubs catches up to the present when called, and reads
 * from simulated_until, recruits_left and the due times of replies what is still to be done. Joins
 * and messages that it catches up on are stored under the moment they were due. The helpers for
 * members, points and donations serve players and simulated members alike.
 */
#include "local_server/features/club_life.h"

#include <algorithm>
#include <limits>

#include "local_server/features/rivals.h"

namespace local_server {
namespace {

/// How long the simulated clubs have existed when they are first seen.
constexpr Seconds SEEDED_AGE = 30 * DAY;
constexpr int SEEDED_MIN_ACTIVITY = 100;

const Json& Simulation(const Context& context, const char* name) {
  return ClubRule(context, "simulation").at(name);
}

int LoungeLevel(Context& context, int club) {
  return context.db.Value("SELECT lounge_level FROM clubs WHERE id_club = ?", club).value_or(1);
}

// A simulated member earns pace points per day of membership inside the window, cut off at now: a
// pace of 40 over half a day gives 20. A player's points are the booked rows, with from included
// and to left out.
int PointsOf(Context& context, const Json& member, Seconds from, Seconds to) {
  const int id = member.at("id_user");
  if (IsRival(id)) {
    const Seconds span = std::min(to, context.now) - std::max(from, member.at("joined_at").get<Seconds>());
    return static_cast<int>(member.at("pace").get<int>() * std::max<Seconds>(span, 0) / DAY);
  }
  return context.db
      .Value("SELECT SUM(points) FROM club_activity WHERE id_club = ? AND id_user = ? AND at >= ? AND at < ?",
             member.at("id_club"), id, from, to)
      .value_or(0);
}

// Asks for as many rivals as an int can name and takes the first without a club, as a person can
// be in one club only.
std::optional<int> FreeRival(Context& context, Random& random) {
  for (const Person& rival : PickRivals(context.world, random, std::numeric_limits<int>::max())) {
    if (!MembershipOf(context, rival.id)) return rival.id;
  }
  return std::nullopt;
}

// AddMember gives players a pace of 0, so the condition on pace leaves them out.
std::optional<int> AnyRivalIn(Context& context, int club, Random& random) {
  const Json rivals =
      context.db.Rows("SELECT id_user FROM club_members WHERE id_club = ? AND pace > 0", club);
  if (rivals.empty()) return std::nullopt;
  return random.Pick(rivals).at("id_user").get<int>();
}

// The column recruits_left keeps its default of 0, so Recruit does nothing for these clubs.
void SeedClub(Context& context, const Json& row) {
  const Seconds founded = context.now - SEEDED_AGE;
  const int club = context.db.Insert(
      "INSERT INTO clubs (name, id_logo, input_type, min_activity, country, description, lounge_level, "
      "founded_at, simulated_until) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      row.at("name"), row.at("id_logo"), row.at("input_type"), SEEDED_MIN_ACTIVITY, row.at("country"),
      row.at("description"), row.at("lounge_level"), founded, founded);
  Random random{club};
  for (int place = 0; place < row.at("members").get<int>(); ++place) {
    const std::string status = place == 0 ? CLUB_LEADER : place == 1 ? CLUB_CO_LEADER : "";
    if (const auto rival = FreeRival(context, random)) AddMember(context, club, *rival, status, founded);
  }
}

// Recruits come at fixed distances from the founding: with 3 recruits and a delay of 100, they are
// due 100, 200 and 300 after it. The first that is not due yet ends the loop, since the others
// come later still.
void Recruit(Context& context, const Json& club) {
  const int id = club.at("id_club");
  const int all = Simulation(context, "recruits");
  for (int left = club.at("recruits_left"); left > 0; --left) {
    const Seconds at = club.at("founded_at").get<Seconds>() +
                       (all - left + 1) * Simulation(context, "recruit_delay").get<Seconds>();
    if (at > context.now) return;
    // Counted down before the attempt, so a recruit who finds the club full, or no free rival, is
    // dropped and not tried again.
    context.db.Run("UPDATE clubs SET recruits_left = ? WHERE id_club = ?", left - 1, id);
    Random random{id, left};
    const std::optional<int> rival = FreeRival(context, random);
    if (!rival || MemberCount(context, id) >= MemberLimit(context, id)) continue;
    // Joining at the due time and not now lets the recruit's points run from then.
    AddMember(context, id, *rival, "", at);
    const Json& introductions = Simulation(context, "introductions");
    PostMessage(context, id, *rival, introductions.at(left % introductions.size()), at);
  }
}

void ChatAndDonate(Context& context, const Json& club) {
  const int id = club.at("id_club");
  const Seconds interval = Simulation(context, "interval");
  // Limits the catch-up after a long absence: with an interval of 60, at most 10 steps and now at
  // 6000, the first step is 5460 even if the club was last simulated at 0.
  const Seconds earliest = context.now - Simulation(context, "most_at_once").get<Seconds>() * interval;
  const Json& lines = Simulation(context, "lines");
  for (Seconds at = std::max(club.at("simulated_until").get<Seconds>(), earliest) + interval;
       at <= context.now; at += interval) {
    // Stored for steps without a rival too, so that a step is not played twice.
    context.db.Run("UPDATE clubs SET simulated_until = ? WHERE id_club = ?", at, id);
    Random random{id, at};
    const std::optional<int> rival = AnyRivalIn(context, id, random);
    if (!rival) continue;
    if (random.Between(1, Simulation(context, "donation_odds")) == 1)
      BookDonation(context, id, *rival, DonationAmount(context, id));
    // The step's number picks the line, so neighbouring steps differ as long as there is more than
    // one line.
    if (random.Between(0, 1))
      PostMessage(context, id, *rival, lines.at((id + at / interval) % lines.size()), at);
  }
}

void PostDueReplies(Context& context) {
  const Json& replies = Simulation(context, "replies");
  for (const Json& reply : context.db.Rows("SELECT * FROM club_replies WHERE due_at <= ?", context.now)) {
    context.db.Run("DELETE FROM club_replies WHERE id_club = ?", reply.at("id_club"));
    Random random{reply.at("id_club").get<int>(), reply.at("due_at").get<Seconds>()};
    PostMessage(context, reply.at("id_club"), reply.at("id_user"), random.Pick(replies), reply.at("due_at"));
  }
}

}  // namespace

const Json& ClubRule(const Context& context, const char* name) {
  return context.world.File("clubs").at(name);
}

const Json* LoungeRow(const Context& context, int level) {
  return context.world.FindRow("definition_clubs_lounge", {{"level", level}});
}

std::optional<Membership> MembershipOf(Context& context, int person) {
  const Json row = context.db.Row("SELECT * FROM club_members WHERE id_user = ?", person);
  if (row.is_null()) return std::nullopt;
  return Membership{row.at("id_club"), row.at("status"), row.at("joined_at"), row.at("next_donation_at")};
}

int MemberCount(Context& context, int club) {
  return context.db.Value("SELECT COUNT(*) FROM club_members WHERE id_club = ?", club).value_or(0);
}

// A level without a row gives 0, which JoinRefusal and Recruit read as a full club.
int MemberLimit(Context& context, int club) {
  const Json* row = LoungeRow(context, LoungeLevel(context, club));
  return row ? row->at("count_players").get<int>() : 0;
}

Json MembersOf(Context& context, int club, Seconds from, Seconds to) {
  Json members = context.db.Rows("SELECT * FROM club_members WHERE id_club = ? ORDER BY joined_at", club);
  for (Json& member : members) {
    const Person person = FindPerson(context, member.at("id_user")).value_or(Person{});
    member.update({{"username", person.name},
                   {"country", person.country},
                   {"activity_points", PointsOf(context, member, from, to)}});
  }
  // Stable, so members with equal points stay in the order in which they joined.
  std::stable_sort(members.begin(), members.end(), [](const Json& a, const Json& b) {
    return a.at("activity_points") > b.at("activity_points");
  });
  return members;
}

int SumOf(const Json& rows, const char* field) {
  int sum = 0;
  for (const Json& row : rows) sum += row.at(field).get<int>();
  return sum;
}

void AddMember(Context& context, int club, int person, const std::string& status, Seconds at) {
  const Json& paces = Simulation(context, "pace");
  // Seeded with the person alone, so a rival has the same pace in whatever club they join.
  const int pace = IsRival(person) ? Random{person}.Between(paces.at(0), paces.at(1)) : 0;
  context.db.Run(
      "INSERT INTO club_members (id_user, id_club, status, joined_at, pace) VALUES (?, ?, ?, ?, ?)", person,
      club, status, at, pace);
}

void PostMessage(Context& context, int club, int person, const std::string& text, Seconds at) {
  context.db.Run("INSERT INTO club_messages (id_club, id_user, message, time) VALUES (?, ?, ?, ?)", club,
                 person, text, at);
}

int DonationAmount(Context& context, int club) {
  const Json* row = LoungeRow(context, LoungeLevel(context, club));
  return row ? row->at("donate_coins").get<int>() : 0;
}

// A donation raises the level by one at most, and what is left over counts towards the next: with
// 950 coins in the room and a price of 1000, a donation of 100 leaves 50. At the last level the
// coins just add up.
void BookDonation(Context& context, int club, int person, int amount) {
  context.db.Run("UPDATE club_members SET donated_lounge = donated_lounge + ? WHERE id_user = ?", amount,
                 person);
  context.db.Run("UPDATE clubs SET lounge_donated = lounge_donated + ? WHERE id_club = ?", amount, club);
  const Json* next = LoungeRow(context, LoungeLevel(context, club) + 1);
  if (!next) return;
  context.db.Run(
      "UPDATE clubs SET lounge_level = lounge_level + 1, lounge_donated = lounge_donated - ? "
      "WHERE id_club = ? AND lounge_donated >= ?",
      next->at("coins"), club, next->at("coins"));
}

void SimulateClubs(Context& context) {
  if (!context.db.Exists("SELECT 1 FROM clubs LIMIT 1")) {
    for (const Json& row : ClubRule(context, "clubs")) SeedClub(context, row);
  }
  // Read after the seeding, so new clubs are simulated in the same call. Recruits come first and
  // can already chat and donate.
  for (const Json& club : context.db.Rows("SELECT * FROM clubs")) {
    Recruit(context, club);
    ChatAndDonate(context, club);
  }
  PostDueReplies(context);
}

// Answers about half of the calls. The reply is only stored here, and PostDueReplies posts it in
// the first simulation after it is due.
void MaybeReply(Context& context, int club) {
  Random random{club, context.now};
  const std::optional<int> rival = AnyRivalIn(context, club, random);
  if (!rival || random.Between(0, 1) == 0) return;
  const Json& delay = Simulation(context, "reply_delay");
  // One answer at a time: a reply that is still due gives way to the newer one.
  context.db.Run("REPLACE INTO club_replies (id_club, id_user, due_at) VALUES (?, ?, ?)", club, *rival,
                 context.now + random.Between(delay.at(0), delay.at(1)));
}

void GreetNewcomer(Context& context, int club) {
  if (const std::optional<int> rival = AnyRivalIn(context, club, context.random))
    PostMessage(context, club, *rival, context.random.Pick(Simulation(context, "greetings")), context.now);
}

}  // namespace local_server
