/*
 * Plays races against a test server and checks what they pay, which resorts they open, whom the
 * player meets next, and how seasons and daily quests progress. The helpers ask the same queries
 * as the game, Arrange sets up a player's state directly, and State reads it back. Time is moved
 * through the fixture's now, so seasons and days pass without waiting. Race sends a time together
 * with the game's own claim of winning, which the server does not simply accept.
 */
#include "local_server/server_fixture.h"
#include "local_server/world/race_time.h"

namespace local_server {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Faster than any opponent of the first resort, and no faster than its tracks allow.
const std::string FAST = "00:00:21.00";
const std::string SLOW = "00:02:00.00";

class RaceTest : public ServerTest {
 protected:
  Json Ranking() {
    return Ask("ranking(id_resort: 1)", "id_track id_rarity end novice table { id_user position finalTime }");
  }
  // at throws when nobody is returned, so a missing opponent fails the test at once.
  Json NextOpponent() {
    return Ask("resortTracksOpponentQuery(id_resort: 1)", "name position finalTime ghost").at(0);
  }
  Json SeasonRewards() { return Ask("league_reward", "id_resort id_reward rarity status"); }
  // Gives null as long as the player has been dealt no quests.
  Json Quests() { return Ask("daily_quests", "quests { id amount target }")[0]["quests"]; }

  Json ChangeQuest(const char* action, const Json& id) {
    return Ask(fmt::format(R"(daily_quests_mutation(action: "{}", id: {}))", action, id.dump()),
               "result hash");
  }

  /// As the game is told it.
  int RivalTime(int track, int task) {
    std::string time;
    // The time is copied into a local string inside the transaction, so that parsing it afterwards
    // does not depend on the row.
    server.Transact([&](Context& context) {
      time = context.world.FindRow("definition_track_opponent", {{"id_track", track}, {"num_task", task}})
                 ->at("finalTime");
    });
    return ParseRaceTime(time).value();
  }

  void RaceWholeResort(const std::string& time) {
    for (const int track : {101, 102, 103, 104}) Race(track, time, false);
  }
};

TEST_F(RaceTest, EachWinBeatsAndPaysTheLowestOpenTask) {
  Arrange({.coins = 0});
  EXPECT_EQ(Race(101, SLOW, false)["experience"], 3);
  // The refused race carries a winning time, so the empty task list below shows that it left
  // nothing behind.
  EXPECT_ANY_THROW(Race(101, FAST, true, "id_event: 0")) << "an event that the player has not joined";
  EXPECT_TRUE(State().beatenTasks.empty());

  const Json easy = Race(101, FAST, true);
  EXPECT_EQ(std::pair(easy["experience"], easy["hash"]), std::pair(Json(18), Json("")));
  EXPECT_EQ(State().coins, 40);
  EXPECT_FALSE(Contents(Race(101, FAST, true)["hash"]).empty());
  Race(101, FAST, true);
  const int coins = State().coins;
  // The track has three tasks, each beaten by one of the wins above. A fourth win finds none open
  // and pays neither contents nor coins.
  EXPECT_EQ(Race(101, FAST, true)["hash"], "");
  EXPECT_EQ(State().coins, coins);
  EXPECT_EQ(Ask("task", "num_task"), R"([{"num_task": 1}, {"num_task": 2}, {"num_task": 3}])"_json);
}

// As a game that is behind on the player's tasks races the rival of a task already beaten.
TEST_F(RaceTest, AWinIsPaidOnlyForATimeThatBeatsTheRivalOfTheOpenTask) {
  Arrange({.coins = 0, .beatenTasks = {{101, 1}}});
  const int rival = RivalTime(101, 2);
  // One step slower than the second rival must still be faster than the first. Otherwise the next
  // race could not tell whether the server compares with the open task or with one already beaten.
  ASSERT_LT(rival + 1, RivalTime(101, 1));
  const Json slower = Race(101, FormatRaceTime(rival + 1), true);
  EXPECT_EQ(std::pair(slower["experience"], slower["hash"]), std::pair(Json(3), Json("")))
      << "paid as a loss";
  EXPECT_EQ(State().beatenTasks.at(101), 1);
  EXPECT_EQ(State().coins, 0);

  Race(101, FormatRaceTime(rival), true);
  EXPECT_EQ(State().beatenTasks.at(101), 2) << "a tie wins, as the game judges it";
  EXPECT_GT(State().coins, 0);
}

TEST_F(RaceTest, MedalsUnlockTheResortsOfTheirOwnMode) {
  // Tracks 101 and 102 give 5 medals in the first mode and 501 gives 3 in the second. Adding them
  // together would make 8 and open resort 2 too early; it opens only when the win on 103 brings
  // the first mode to 6.
  Arrange({.experience = 149, .beatenTasks = {{101, 3}, {102, 2}, {501, 3}}});
  EXPECT_THAT(State().resorts, ElementsAre(1, 5));
  const std::size_t cards = Ask("item", "id_card").size();
  EXPECT_EQ(Race(103, FAST, true)["level_up"], true);
  // Experience beyond the level is carried over: 149 + 18 for the win makes 167, and 17 remain
  // after the 150 of the level.
  EXPECT_EQ(std::pair(State().level, State().experience), std::pair(2, 17));
  EXPECT_THAT(State().resorts, ElementsAre(1, 2, 5));
  EXPECT_GT(Ask("item", "id_card").size(), cards);
  EXPECT_EQ(Ask("trackChallenge", "amount track_mode"),
            R"([{"amount": 6, "track_mode": 1}, {"amount": 3, "track_mode": 2}])"_json);
}

TEST_F(RaceTest, RefusesARaceThatThePlayerCannotHaveRun) {
  // The times cover zero, one hundredth of a second, a malformed text, and 17.59, which is just
  // below the 17.60 accepted at the end of the test.
  for (const char* arguments : {R"(id_track: 201, id_card: 502, finalTime: "00:00:30.00")",
                                R"(id_track: 999, id_card: 52, finalTime: "00:00:30.00")",
                                R"(id_track: 101, id_card: 502, finalTime: "00:00:30.00")",
                                R"(id_track: 101, id_card: 152, finalTime: "00:00:30.00")",
                                R"(id_track: 101, id_card: 52, finalTime: "00:00:30.00", id_skill_1: 1011)",
                                R"(id_track: 101, id_card: 52, finalTime: "00:00:00.00")",
                                R"(id_track: 101, id_card: 52, finalTime: "00:00:00.01")",
                                R"(id_track: 101, id_card: 52, finalTime: "00:00:17.59")",
                                R"(id_track: 101, id_card: 52, finalTime: "30.0")"}) {
    EXPECT_TRUE(Response("updateTrackRace({}, race_loose: false) {{ hash }}", arguments).contains("errors"))
        << arguments;
  }
  // A refused race must leave no trace, neither experience nor a best time.
  EXPECT_EQ(State().experience, 0);
  EXPECT_TRUE(State().bestTimes.empty());
  EXPECT_FALSE(Race(101, "00:00:17.60", true).is_null()) << "the floor of the track itself";
}

TEST_F(RaceTest, PointsAreZeroWhenAChestArrivesAndRestWhileSlotsAreFull) {
  // Points count up with each race, and the third one is traded for a chest, so the answers run 1,
  // 2, 0. With two chests already held, the count stays at 2.
  const auto points = [&](int track) { return Race(track, SLOW, false)["activity_chest_points"]; };
  EXPECT_EQ(points(2), 0);
  EXPECT_EQ(points(2), 1) << "the tutorial's chest comes once";
  EXPECT_EQ(points(101), 2);
  EXPECT_EQ(points(101), 0);
  EXPECT_THAT(State().chests, ElementsAre(ArrangedChest{100}, ArrangedChest{1}));
  Arrange({.activityPoints = 2, .chests = {{1}, {1}}});
  EXPECT_EQ(points(101), 2);
}

TEST_F(RaceTest, ThereIsAlwaysSomebodyToRace) {
  const Json ranking = Ranking();
  ASSERT_EQ(ranking.size(), 5);
  EXPECT_EQ(ranking[4]["id_track"], 0);
  EXPECT_EQ(ranking[4]["end"], 71 * HOUR);
  // A player without a time starts behind everybody and so meets the last one in the table.
  EXPECT_EQ(NextOpponent()["finalTime"], ranking[0]["table"].back()["finalTime"]);

  Race(101, SLOW, false);
  EXPECT_EQ(NextOpponent()["position"], 20);
  EXPECT_EQ(NextOpponent()["finalTime"], Ranking()[0]["table"][18]["finalTime"]);
  Race(101, FAST, true);
  EXPECT_EQ(Ranking()[0]["table"][0]["id_user"], player);
  // Nobody is ahead of the leader, so the opponent becomes the runner-up, at index 1.
  EXPECT_EQ(NextOpponent()["finalTime"], Ranking()[0]["table"][1]["finalTime"]);
}

TEST_F(RaceTest, ASecondAccountRacesTheFirstOnesBestGhost) {
  Race(101, "00:01:30.00", false, R"(ghost: "QkVTVA==")");
  Race(101, SLOW, false, R"(ghost: "U0xPVw==")");
  // This race is refused, so neither its faster time nor its ghost may replace the best one.
  EXPECT_ANY_THROW(Race(101, FAST, true, R"(ghost: "RVZOVA==", id_event: 0)"));
  EXPECT_EQ(Ask("user_track_time(id_resort: 1)", "finalTime"), R"([{"finalTime": "00:01:30.00"}])"_json);

  // Reassigning player makes the following queries act for the second account. Its time of two
  // minutes places the first account's 1:30 directly ahead.
  player = CreatePlayer(server, "other", {.bestTimes = {{101, SLOW}}}, "Second");
  EXPECT_EQ(NextOpponent(),
            R"({"name": "Tester", "position": 20, "finalTime": "00:01:30.00", "ghost": "QkVTVA=="})"_json);
  EXPECT_THAT(State().bestTimes, ElementsAre(Pair(101, SLOW)));
}

TEST_F(RaceTest, ASeasonPaysOnceAndMovesTheDivision) {
  RaceWholeResort(FAST);
  // The table of track 0 adds up the places on the four tracks: first on each gives 1 + 1 + 1 + 1
  // = 4. Such a sum has no time of its own.
  EXPECT_EQ(Ranking()[4]["table"][0], Json({{"id_user", player}, {"position", 4}, {"finalTime", nullptr}}));
  EXPECT_TRUE(SeasonRewards().empty());

  now += 3 * DAY;
  const Json rewards = SeasonRewards();
  ASSERT_EQ(rewards.size(), 2);
  EXPECT_EQ(Ranking()[4]["id_rarity"], 2);
  const std::string take =
      fmt::format("league_reward_take(id_resort: 1, id_reward: {})", rewards[0]["id_reward"].dump());
  EXPECT_FALSE(Contents(Ask(take, "hash").at("hash")).empty());
  EXPECT_EQ(Ask(take, "result hash"), Result(false));
  // A taken reward stays listed with status 1 for now. After the next season it is gone, while the
  // one not taken remains.
  EXPECT_EQ(SeasonRewards()[0]["status"], 1);

  now += 3 * DAY;
  EXPECT_EQ(SeasonRewards(), ListOf(rewards[1])) << "a season without a race pays nothing";
  // Slow times on all four tracks put the player low in the ranking, so the end of this season
  // moves them back from division 2 to 1.
  Arrange({.bestTimes = {{101, SLOW}, {102, SLOW}, {103, SLOW}, {104, SLOW}}});
  now += 3 * DAY;
  EXPECT_EQ(Ranking()[4]["id_rarity"], 1);
}

TEST_F(RaceTest, QuestsAreReplacedOnceADayAdvancedByPlayAndClaimedOnce) {
  EXPECT_EQ(Quests(), nullptr);
  // Level 2 is enough to be dealt quests. The coins and spare cards pay for the upgrades further
  // down.
  Arrange({.level = 2, .coins = 9999, .cards = {{52, 99}}});
  const Json dealt = Quests();
  ASSERT_EQ(dealt.size(), 3);
  EXPECT_EQ(ChangeQuest("done", dealt[0]["id"]), Result(false));
  EXPECT_EQ(ChangeQuest("cancel", dealt[0]["id"]), Result(true));
  // Only one quest can be replaced in a day, so the second cancel is refused until the clock moves
  // on.
  EXPECT_EQ(ChangeQuest("cancel", dealt[1]["id"]), Result(false));
  EXPECT_EQ(std::ranges::count(Quests(), dealt[0]), 0);

  // Two upgrades and fifteen won races, three on each of five tracks, are enough to finish
  // whichever quests were dealt.
  for (const int card : {52, 53}) Ask(fmt::format("updateItem(id_card: {})", card), "result");
  for (const int track : {101, 102, 103, 104, 501}) {
    for (int race = 0; race < 3; ++race) Race(track, FAST, true);
  }
  const Json finished = Quests();
  ASSERT_EQ(finished.size(), 3);
  for (const Json& quest : finished) EXPECT_EQ(quest["amount"], quest["target"]) << quest;
  EXPECT_FALSE(Contents(ChangeQuest("done", finished[0]["id"]).at("hash")).empty());
  EXPECT_EQ(ChangeQuest("done", finished[0]["id"]), Result(false));
  // Claiming the second quest as well leaves only the third unclaimed, so it must come first
  // tomorrow, followed by two new ones.
  ChangeQuest("done", finished[1]["id"]);

  now += DAY;
  const Json tomorrow = Quests();
  ASSERT_EQ(tomorrow.size(), 3);
  EXPECT_EQ(tomorrow[0], finished[2]) << "an unclaimed reward is not lost";
  EXPECT_EQ(ChangeQuest("cancel", tomorrow[1]["id"]), Result(true));
}

}  // namespace
}  // namespace local_server
