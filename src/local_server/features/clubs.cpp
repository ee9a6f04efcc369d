/*
 * Answers the game's requests about clubs: searching, founding, editing, joining, leaving,
 * managing members, donating and chatting. The operations registered here first bring the
 * simulated clubs up to date and then work on the same tables, so their answers include what
 * simulated members have done by now. Permissions come from the caller's membership row, whose
 * status is empty for a plain member. Where coins are due, taking them is the last check, so that
 * a refused request costs nothing.
 */
#include <algorithm>

#include "local_server/core/features.h"
#include "local_server/features/club_life.h"
#include "local_server/features/wallet.h"

namespace local_server {
namespace {

constexpr Seconds WEEK = 7 * DAY;
constexpr int SHORTEST_NAME = 3, LONGEST_NAME = 13, LONGEST_DESCRIPTION = 300;
constexpr int LAST_LOGO = 16, CLOSED_CLUB = 2, COUNTRY_CODE_LENGTH = 3;
constexpr size_t MOST_CLUBS_LISTED = 50;
// The `name` of rows of "definition_chat_settings".
constexpr int MESSAGE_LENGTH = 1, MESSAGES_KEPT = 2;

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx: "Zoë" is 4
// bytes long and counts as 3.
int Characters(const std::string& text) {
  return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

int ChatSetting(const Call& call, int name) {
  const Json* row = call.world.FindRow("definition_chat_settings", {{"name", name}});
  if (!row) throw RequestError("The chat is not set up");
  return row->at("value");
}

/// The caller's membership, if it is of the club that the call names.
std::optional<Membership> MemberOfNamedClub(Call& call) {
  const std::optional<Membership> member = MembershipOf(call, call.user);
  return member && member->club == call.Int("id_club") ? member : std::nullopt;
}

// Adds to a club's row what depends on its members. MembersOf leaves out the end of the window, so
// it is set one second past now to count a race finished this very second.
Json Describe(Call& call, Json club) {
  Json members = MembersOf(call, club.at("id_club"), call.now - WEEK, call.now + 1);
  // The card count is derived from pace and id, lies between 0 and 12 and stays the same from
  // request to request: a pace of 40 and the id 1005 give 40200 % 13 = 4. Players have a pace of 0
  // and so get 0.
  for (Json& member : members) {
    // The game has no way to give cards, so only simulated members ever have.
    member.update({{"activity_last_7days", member.at("activity_points")},
                   {"donated_cards_last_7days",
                    member.at("pace").get<int>() * member.at("id_user").get<Seconds>() % 13}});
  }
  club.update({{"num_players", members.size()},
               {"max_players", MemberLimit(call, club.at("id_club"))},
               {"activity_last_7days", SumOf(members, "activity_last_7days")},
               {"donated_cards_last_7days", SumOf(members, "donated_cards_last_7days")},
               {"players", members}});
  return club;
}

// Takes a club that Describe has filled in. A filter that the call leaves out lets the club pass:
// without players_to, its own member count is the limit.
bool Matches(Call& call, const Json& club) {
  const int members = club.at("num_players");
  const bool isAvailable = club.at("input_type") == OPEN_CLUB && members < club.at("max_players").get<int>();
  return members >= call.OptionalInt("players_from").value_or(0) &&
         members <= call.OptionalInt("players_to").value_or(members) &&
         club.at("activity_last_7days").get<int>() >= call.OptionalInt("min_activity").value_or(0) &&
         (isAvailable || !call.OptionalBool("only_available").value_or(false));
}

// An unknown or missing key sorts by activity.
const char* OrderField(const std::optional<std::string>& key) {
  if (key == "num_players") return "num_players";
  return key == "donated_cards" ? "donated_cards_last_7days" : "activity_last_7days";
}

Json Search(Call& call) {
  std::vector<Json> found;
  for (const Json& row : call.db.Rows("SELECT * FROM clubs WHERE instr(lower(name), lower(?)) > 0",
                                      call.OptionalText("name").value_or(""))) {
    if (Json club = Describe(call, row); Matches(call, club)) found.push_back(std::move(club));
  }
  // The game always sends one country, the player's own at first: its clubs come first, then everybody
  // else's, so that the filter also finds a club abroad.
  const std::optional<std::string> country = call.OptionalText("country");
  const char* field = OrderField(call.OptionalText("order_by"));
  // Pairs compare by country first: a club from the chosen country with 10 points goes before a
  // foreign one with 500. Without a country, the field alone decides.
  std::ranges::stable_sort(found, std::greater{}, [&](const Json& club) {
    return std::pair(country && club.at("country") == *country, club.at(field).get<int>());
  });

  // Without a club this is 0, which matches no row, as the ids count up from 1.
  const int own = MembershipOf(call, call.user).value_or(Membership{}).club;
  Json answer{{"count_clubs", found.size()}, {"my_club", Json::array()}};
  for (size_t place = 0; place < found.size(); ++place) {
    // Positions count from 1 and are taken before the list is cut, so a player's club in place 73
    // still gets its position though 50 are listed.
    if (found[place].at("id_club") == own) answer["my_club"] = ListOf({{"position", place + 1}});
  }
  found.resize(std::min(found.size(), MOST_CLUBS_LISTED));
  answer["list_clubs"] = found;
  return ListOf(answer);
}

Json ClubInfo(Call& call) {
  const Json row = call.db.Row("SELECT * FROM clubs WHERE id_club = ?", call.Int("id_club"));
  if (row.is_null()) return ListOf({{"id_club", 0}, {"players", Json::array()}});
  Json club = Describe(call, row);
  club["player_donate_time"] = MemberOfNamedClub(call).value_or(Membership{}).nextDonationAt;
  return ListOf(club);
}

// StoreSettings itself checks nothing, so this must pass before it. The country is measured in
// bytes, the description in characters.
bool HasValidSettings(Call& call) {
  const int type = call.Int("input_type");
  return call.Int("id_logo") >= 1 && call.Int("id_logo") <= LAST_LOGO &&
         (type == OPEN_CLUB || type == CLOSED_CLUB) && call.Int("min_activity") >= 0 &&
         call.Text("country").size() == COUNTRY_CODE_LENGTH &&
         Characters(call.Text("description")) <= LONGEST_DESCRIPTION;
}

void StoreSettings(Call& call, int club) {
  call.db.Run(
      "UPDATE clubs SET id_logo = ?, input_type = ?, min_activity = ?, country = ?, description = ? "
      "WHERE id_club = ?",
      call.Int("id_logo"), call.Int("input_type"), call.Int("min_activity"), call.Text("country"),
      call.Text("description"), club);
}

Json Create(Call& call) {
  const auto refusal = [](const char* error) { return Json{{"result", false}, {"error", error}}; };
  const std::string name = call.Text("name");
  if (!HasUnlocked(call, "clubs") || MembershipOf(call, call.user)) return refusal("not_allowed");
  if (Characters(name) < SHORTEST_NAME || Characters(name) > LONGEST_NAME || IsBlank(name) ||
      !HasValidSettings(call))
    return refusal("invalid");
  // The name column ignores case, so "Alps" clashes with "ALPS".
  if (call.db.Exists("SELECT 1 FROM clubs WHERE name = ?", name)) return refusal("duplicate_name");
  const int fee = call.world.Rows("definition_clubs_lounge").at(0).at("coins");
  // Paying is the last check, so no refusal can follow once the coins are gone.
  if (!PayCoinPrice(call, fee, call.Text("transaction"))) return refusal("not_enough_money");

  // Simulation starts at the founding, so there is no earlier chat to catch up on, and
  // recruits_left lets Recruit bring in simulated members. StoreSettings then fills the columns
  // that are not set here.
  const int club = call.db.Insert(
      "INSERT INTO clubs (name, founded_at, simulated_until, recruits_left) VALUES (?, ?, ?, ?)", name,
      call.now, call.now, ClubRule(call, "simulation").at("recruits"));
  StoreSettings(call, club);
  AddMember(call, club, call.user, CLUB_LEADER, call.now);
  return {{"result", true}, {"error", ""}};
}

Json Edit(Call& call) {
  const std::optional<Membership> member = MemberOfNamedClub(call);
  if (!member || member->status.empty() || !HasValidSettings(call)) return Result(false);
  StoreSettings(call, member->club);
  return Result(true);
}

/// A text key; empty when the player may join.
std::string JoinRefusal(Call& call, int club) {
  const std::optional<int> type = call.db.Value("SELECT input_type FROM clubs WHERE id_club = ?", club);
  if (!HasUnlocked(call, "clubs")) return "ClubJoinLocked";
  if (MembershipOf(call, call.user)) return "ClubJoinAlreadyMember";
  // Must come before the next check, where a missing type would also differ from OPEN_CLUB and be
  // reported as closed.
  if (!type) return "ClubJoinGone";
  if (type != OPEN_CLUB) return "ClubJoinClosed";
  return MemberCount(call, club) >= MemberLimit(call, club) ? "ClubJoinFull" : "";
}

Json Join(Call& call) {
  const int club = call.Int("id_club");
  const std::string refusal = JoinRefusal(call, club);
  if (refusal.empty()) {
    AddMember(call, club, call.user, "", call.now);
    // The newcomer has been stored with a pace of 0, so the greeting can't come from them.
    GreetNewcomer(call, club);
  }
  return {{"result", refusal.empty()}, {"errors", refusal}};
}

Json Leave(Call& call) {
  const std::optional<Membership> member = MemberOfNamedClub(call);
  if (!member) return Result(false);
  // Counted before the caller's row goes. A leader may leave only as the last member, so the
  // others are not left without one.
  const bool isLast = MemberCount(call, member->club) == 1;
  if (member->status == CLUB_LEADER && !isLast) return Result(false);
  call.db.Run("DELETE FROM club_members WHERE id_user = ?", call.user);
  // The last member takes the club along, and the messages and replies that refer to it go first.
  if (isLast) {
    call.db.Run("DELETE FROM club_messages WHERE id_club = ?", member->club);
    call.db.Run("DELETE FROM club_replies WHERE id_club = ?", member->club);
    call.db.Run("DELETE FROM clubs WHERE id_club = ?", member->club);
  }
  return Result(true);
}

/// Leaders and co-leaders manage everybody in their club but the leader and themselves.
bool MayManage(Call& call, int person) {
  const std::optional<Membership> caller = MembershipOf(call, call.user);
  const std::optional<Membership> target = MembershipOf(call, person);
  return caller && target && caller->club == target->club && !caller->status.empty() &&
         target->status != CLUB_LEADER && person != call.user;
}

Json Eject(Call& call) {
  const int person = call.Int("id_ejected_user");
  return Result(MayManage(call, person) && call.db.Run("DELETE FROM club_members WHERE id_user = ?", person));
}

Json ToggleCoLeader(Call& call) {
  const int person = call.Int("id_co_leader");
  if (!MayManage(call, person)) return Result(false);
  // Turns an empty status into co-leader and another one into empty. A leader would lose the rank
  // here, which MayManage rules out.
  call.db.Run("UPDATE club_members SET status = CASE status WHEN '' THEN ? ELSE '' END WHERE id_user = ?",
              CLUB_CO_LEADER, person);
  return Result(true);
}

Json Donate(Call& call) {
  const std::optional<Membership> member = MembershipOf(call, call.user);
  // Accepts a donation a little early: due at 1000 with a grace of 5, it passes from 995 on.
  if (!member || member->nextDonationAt > call.now + ClubRule(call, "donation_grace").get<Seconds>())
    return Result(false);
  const int amount = call.Int("amount");
  // The amount must be the price at the club's present level. DonationAmount gives 0 for a level
  // without a row, which the first test refuses. SpendCoins comes last, so that it takes coins
  // only for a donation that counts.
  if (amount <= 0 || amount != DonationAmount(call, member->club) || !SpendCoins(call, amount))
    return Result(false);
  BookDonation(call, member->club, call.user, amount);
  // The delay runs from now, so donating early within the grace brings the next one forward too.
  call.db.Run("UPDATE club_members SET next_donation_at = ? WHERE id_user = ?",
              call.now + ClubRule(call, "donation_delay").get<Seconds>(), call.user);
  return Result(true);
}

Json Donors(Call& call) {
  const int club = MembershipOf(call, call.user).value_or(Membership{}).club;
  // The empty window makes everybody's activity 0, so MembersOf leaves them in joining order,
  // which then holds among equal donations.
  std::vector<Json> members = MembersOf(call, club, call.now, call.now);
  std::ranges::stable_sort(members, std::greater{},
                           [](const Json& member) { return member.at("donated_lounge").get<int>(); });
  return ListOf({{"list_donated", members}});
}

Json ReadChat(Call& call) {
  if (!MemberOfNamedClub(call)) return Json::array();
  // Newest first, so when more messages have come in than the limit allows, the oldest are left
  // out.
  return call.db.Rows("SELECT * FROM club_messages WHERE id_club = ? AND id > ? ORDER BY id DESC LIMIT ?",
                      call.Int("id_club"), call.Int("id"), ChatSetting(call, MESSAGES_KEPT));
}

Json WriteChat(Call& call) {
  const std::string message = call.Text("message");
  if (!MemberOfNamedClub(call) || IsBlank(message) || Characters(message) > ChatSetting(call, MESSAGE_LENGTH))
    return Result(false);
  PostMessage(call, call.Int("id_club"), call.user, message, call.now);
  // This only schedules an answer, which appears in a later request that simulates the clubs.
  MaybeReply(call, call.Int("id_club"));
  return Result(true);
}

}  // namespace

// The key of club_members is id_user, so a person is in one club at a time, and AddMember must not
// be called for somebody who already has one.
void AddClubs(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS clubs (
      id_club INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE COLLATE NOCASE, id_logo INTEGER,
      input_type INTEGER, min_activity INTEGER, country TEXT, description TEXT,
      lounge_level INTEGER DEFAULT 1, lounge_donated INTEGER DEFAULT 0, founded_at INTEGER,
      simulated_until INTEGER, recruits_left INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS club_members (
      id_user INTEGER PRIMARY KEY, id_club INTEGER REFERENCES clubs, status TEXT, joined_at INTEGER,
      pace INTEGER, donated_lounge INTEGER DEFAULT 0, next_donation_at INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS club_messages (
      id INTEGER PRIMARY KEY AUTOINCREMENT, id_club INTEGER REFERENCES clubs, id_user INTEGER, message TEXT,
      time INTEGER);
    CREATE TABLE IF NOT EXISTS club_replies (
      id_club INTEGER PRIMARY KEY REFERENCES clubs, id_user INTEGER, due_at INTEGER))");

  // Simulating first means that levels, member counts and chat are up to date when the request is
  // resolved. The function pointer is captured by value because the stored operation outlives this
  // call.
  const auto operation = [&features](const char* name, Json (*resolve)(Call&)) {
    features.Operation(name, [resolve](Call& call) {
      SimulateClubs(call);
      return resolve(call);
    });
  };
  operation("clubs", Search);
  operation("club", ClubInfo);
  operation("create_club", Create);
  operation("edit_club", Edit);
  operation("join_to_club", Join);
  operation("leave_club", Leave);
  operation("eject_user_from_club", Eject);
  operation("toggle_co_leader", ToggleCoLeader);
  operation("donate_lounge", Donate);
  operation("club_donated_lounge", Donors);
  operation("chat", ReadChat);
  operation("chatMessage", WriteChat);

  features.describeProfile += [](Account& account, Json& profile) {
    const Membership member = MembershipOf(account, account.user).value_or(Membership{});
    profile.update({{"id_club", member.club}, {"club_status", member.status}});
  };
}

}  // namespace local_server
