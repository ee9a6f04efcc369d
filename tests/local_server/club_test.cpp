/*
 * Plays club life against the server: rights, donations, the chest, the lists and the simulated
 * clubs. Each test starts with a fresh club led by the fixture's player. Operations are sent as
 * whoever `player` names at that moment, so tests change sides by assigning it, and time passes
 * only as `now` is moved. Expectations about seeded clubs are read from the server's own `clubs`
 * file, so they follow its data.
 */
#include "local_server/server_fixture.h"

namespace local_server {
namespace {

class ClubTest : public ServerTest {
 protected:
  ClubTest() {
    Arrange({.level = 3, .coins = 1000});
    // `SETTINGS` is declared further down, but member initialisers run before this body, so it is
    // ready.
    Does(R"(create_club(name: "Éééééééééééé!", transaction: "", )" + SETTINGS + ")");
    club = std::to_string(Ask("user_profile", "id_club")[0].at("id_club").get<int>());
  }

  // `at` throws when the answer has no result, so a malformed operation is not mistaken for a
  // refusal.
  bool Does(const std::string& operation) { return Ask(operation, "result").at("result"); }
  size_t SeededClubs() {
    size_t count = 0;
    server.Transact([&](Context& context) { count = context.world.File("clubs").at("clubs").size(); });
    return count;
  }
  // Creates the player without switching to it; the caller assigns `player` to act as the
  // newcomer.
  int NewPlayer(const std::string& name) { return CreatePlayer(server, name, {.level = 3}, name); }
  Json Chat(const std::string& id) { return Ask("chat(id: -1, id_club: " + id + ")", "message"); }

  const std::string SETTINGS =
      R"(id_logo: 1, input_type: 1, min_activity: 0, country: "GBR", description: "")";
  // Kept because tests overwrite `player` and need the way back.
  const int leader = player;
  std::string club;
};

TEST_F(ClubTest, OnlyThoseInChargeManageAClubAndOnlyMembersChat) {
  ASSERT_TRUE(Does("chatMessage(message: \"Secret\", id_club: " + club + ")"));
  const int member = NewPlayer("Member"), target = NewPlayer("Target"), outsider = NewPlayer("Outsider");
  for (const int joiner : {member, target}) {
    player = joiner;
    ASSERT_TRUE(Does("join_to_club(id_club: " + club + ")"));
  }
  // The order matters in the last loop, where all three succeed: the target has to be a member
  // still when made co-leader, so the ejection comes last.
  const std::array leadersActions{"edit_club(id_club: " + club + ", " + SETTINGS + ")",
                                  fmt::format("toggle_co_leader(id_co_leader: {})", target),
                                  fmt::format("eject_user_from_club(id_ejected_user: {})", target)};
  for (const int caller : {member, outsider}) {
    player = caller;
    for (const std::string& action : leadersActions) EXPECT_FALSE(Does(action)) << action;
    // The member sees the leader's one message and the outsider none.
    EXPECT_EQ(Chat(club).size(), caller == member ? 1u : 0u);
    EXPECT_TRUE(Chat("0").empty());
  }
  // `player` is still the outsider here, from the last turn of the loop.
  EXPECT_FALSE(Does("chatMessage(message: \"Let me in\", id_club: " + club + ")"));

  player = leader;
  // A leader cannot walk out while others remain; alone in the club, leaving is possible.
  EXPECT_FALSE(Does("leave_club(id_club: " + club + ")"));
  ASSERT_TRUE(Does(fmt::format("toggle_co_leader(id_co_leader: {})", member)));
  player = member;
  // A co-leader may do all the listed actions, yet not eject the leader.
  EXPECT_FALSE(Does(fmt::format("eject_user_from_club(id_ejected_user: {})", leader)));
  for (const std::string& action : leadersActions) EXPECT_TRUE(Does(action)) << action;
}

TEST_F(ClubTest, ADonationHasItsPriceAndItsCooldown) {
  EXPECT_FALSE(Does("donate_lounge(amount: -20)"));
  EXPECT_TRUE(Does("donate_lounge(amount: 20)"));
  // The cooldown ends 15 seconds short of four hours: 14384 seconds after the first donation is
  // too early, 14385 is enough.
  now += 4 * HOUR - 16;
  EXPECT_FALSE(Does("donate_lounge(amount: 20)"));
  now += 1;
  EXPECT_TRUE(Does("donate_lounge(amount: 20)"));
  // 540 of the 1000 coins are gone, through the set-up and the two accepted donations. A charge
  // for a refused one would show here.
  EXPECT_EQ(State().coins, 460);
}

TEST_F(ClubTest, RacesFillAChestThatIsCollectedOnceAfterItsPeriod) {
  for (int race = 0; race < 7; ++race) Race(101, "00:01:00.00", false);
  const Json status = Ask("club_chest", "rank time_end actual_progress");
  // Seven races at three points each.
  EXPECT_EQ(status.at("actual_progress"), 21);
  EXPECT_TRUE(Ask("pick_club_chest", "amount").empty());
  // `time_end` is the time left, not a moment, so it is added to the clock.
  now += status.at("time_end").get<Seconds>();
  EXPECT_FALSE(Ask("pick_club_chest", "amount").empty());
  EXPECT_TRUE(Ask("pick_club_chest", "amount").empty());
}

TEST_F(ClubTest, TheLeaderboardHasThreeOrders) {
  // The first is the order asked for, the second the field that must then fall from row to row.
  for (const auto& [key, field] : {std::pair{"num_players", "num_players"},
                                   {"donated_cards", "donated_cards_last_7days"},
                                   {"activity", "activity_last_7days"}}) {
    const Json clubs =
        Ask(fmt::format(R"(clubs(order_by: "{}"))", key), fmt::format("list_clubs {{ {} }}", field));
    std::vector<int> figures;
    for (const Json& row : clubs[0].at("list_clubs")) figures.push_back(row.at(field));
    // The seeded clubs and the fixture's own: the list leaves none out.
    EXPECT_EQ(figures.size(), SeededClubs() + 1);
    // Equal neighbours pass, so 9, 7, 7, 3 is in order.
    EXPECT_TRUE(std::ranges::is_sorted(figures, std::greater{})) << key;
  }
}

// The game always sends the player's country, so it orders the list rather than cutting it down.
TEST_F(ClubTest, AFilterListsTheClubsOfItsCountryFirstAndThenThoseOfEverywhereElse) {
  const std::string filter = R"(clubs(players_from: 1, players_to: 30, min_activity: 0, only_available: )";
  for (const auto& [country, onlyAvailable] : {std::pair{"FRA", false}, {"GBR", true}, {"ISL", false}}) {
    const Json clubs = Ask(fmt::format(R"({}{}, country: "{}"))", filter, onlyAvailable, country),
                           "list_clubs { country input_type num_players max_players activity_last_7days }");
    std::vector<std::pair<bool, int>> order;
    std::set<std::string> countries;
    for (const Json& club : clubs[0].at("list_clubs")) {
      // Pairs compare by their first part and then by the second, and true is greater than false.
      // Sorted downwards this gives the country's clubs by activity, then the others by activity,
      // such as (true, 5), (true, 2), (false, 9).
      order.emplace_back(club.at("country") == country, club.at("activity_last_7days"));
      countries.insert(club.at("country"));
      if (onlyAvailable)
        EXPECT_TRUE(club.at("input_type") == 1 && club.at("num_players") < club.at("max_players"));
    }
    EXPECT_TRUE(std::ranges::is_sorted(order, std::greater{})) << country;
    EXPECT_GT(countries.size(), 8u) << country;
    // Made a `std::string` so that the letters are compared and not two pointers. For "ISL" the
    // first row must be foreign, which shows that a country without clubs still gets the list.
    EXPECT_EQ(order.front().first, country != std::string("ISL"))
        << "no club of " << country << " was seeded";
  }
}

// Members are rivals, each in one club at most.
TEST_F(ClubTest, EverySeededClubHasItsMembersAndRivalsAreLeftToJoinANewClub) {
  Json seeded;
  server.Transact([&](Context& context) { seeded = context.world.File("clubs").at("clubs"); });
  std::map<std::string, int> members;
  const Json found = Ask("clubs", "list_clubs { name num_players }");
  for (const Json& row : found[0].at("list_clubs")) members[row.at("name")] = row.at("num_players");
  // A seeded club that the list lacks reads as 0 members here. The comparison comes before the
  // clock moves, since clubs recruit as time passes.
  for (const Json& row : seeded) EXPECT_EQ(members[row.at("name")], row.at("members")) << row.at("name");

  now += HOUR;
  // The leader and four rivals who joined within the hour.
  EXPECT_EQ(Ask("club(id_club: " + club + ")", "num_players")[0].at("num_players"), 5) << "four recruits";
}

TEST_F(ClubTest, ASeededClubTalksWithinMinutesAndAnswersNowAndThen) {
  // The player has to be free of the first club before joining another.
  ASSERT_TRUE(Does("leave_club(id_club: " + club + ")"));
  const Json found = Ask(R"(clubs(name: "Frost Foxes"))", "list_clubs { id_club }");
  const std::string foxes = std::to_string(found[0].at("list_clubs")[0].at("id_club").get<int>());
  ASSERT_TRUE(Does("join_to_club(id_club: " + foxes + ")"));
  const size_t greeted = Chat(foxes).size();
  now += 10 * 60;
  const size_t talked = Chat(foxes).size();
  EXPECT_GT(talked, greeted);

  // Not every line gets a reply, so four are sent a minute apart and one reply among them is
  // enough.
  for (int line = 0; line < 4; ++line) {
    ASSERT_TRUE(Does("chatMessage(message: \"Anyone racing?\", id_club: " + foxes + ")"));
    now += 60;
  }
  Json replies;
  server.Transact(
      [&](Context& context) { replies = context.world.File("clubs").at("simulation").at("replies"); });
  const Json chat = Chat(foxes);
  EXPECT_TRUE(std::ranges::any_of(chat, [&](const Json& line) {
    return std::ranges::find(replies, line.at("message")) != replies.end();
  })) << chat.dump();
}

TEST_F(ClubTest, TheLastMemberClosesTheClubByLeaving) {
  EXPECT_TRUE(Does("leave_club(id_club: " + club + ")"));
  // `club` still holds the old id, and joining it now reports that the club is gone.
  EXPECT_EQ(Ask("join_to_club(id_club: " + club + ")", "errors").at("errors"), "ClubJoinGone");
}

}  // namespace
}  // namespace local_server
