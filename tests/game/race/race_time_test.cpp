/*
 * Checks how race times are shown, sent, read back and compared. Times are rounded to milliseconds
 * first and then cut, not rounded, to hundredths; comparisons with an opponent follow the same
 * rule.
 */
#include "game/race/race_time.h"

#include <gmock/gmock.h>

#include "game/race/game_timer.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(RaceTime, RoundsToMillisecondsAndThenCutsToHundredths) {
  EXPECT_EQ(RaceTime::Display(63.23456), "1:03.23");
  EXPECT_EQ(RaceTime::Server(63.23456), "00:01:03.23");
  // 9.9996 rounds to 10.000 before the cut, whereas 59.996 below is already whole milliseconds and
  // is cut to 59.99.
  EXPECT_EQ(RaceTime::Display(9.9996), "0:10.00");
  // Hours are dropped from the display: 75 minutes show as 15.
  EXPECT_EQ(RaceTime::Display(75 * 60), "15:00.00");
  EXPECT_EQ(RaceTime::Seconds(59.996), "59.99");
  EXPECT_EQ(RaceTime::Seconds(5.4), "05.40");
  EXPECT_EQ(RaceTime::Seconds(61.5), "61.50");
}

TEST(RaceTime, EveryScreenShowsATimeInOneOfTwoForms) {
  struct Case {
    const char* server;
    const char* clock;
    const char* table;
  };
  const Case cases[] = {
      {"00:00:34.04", "0:34.04", "00:34.04"}, {"00:01:05.239", "1:05.23", "01:05.23"},
      {"00:12:00", "12:00.00", "12:00.00"},   {"00:00:09.9996", "0:10.00", "00:10.00"},
      {"01:00:05.5", "0:05.50", "00:05.50"},  {"00:00:00", "0:00.00", "00:00.00"},
  };
  for (const auto& [server, clock, table] : cases) {
    EXPECT_EQ(RaceTime::Display(server, RaceTime::Form::Clock), clock) << server;
    EXPECT_EQ(RaceTime::Display(server, RaceTime::Form::Table), table) << server;
    // Going through a number must give the same text as converting the server's string directly.
    EXPECT_EQ(RaceTime::Display(*RaceTime::Parse(server), RaceTime::Form::Table), table) << server;
  }
  for (const char* unreadable : {"", "DNF", "0:34.04", "00:61:00"})
    EXPECT_EQ(RaceTime::Display(unreadable, RaceTime::Form::Table), std::nullopt) << unreadable;
}

// A readable time of zero or less means the race was not finished; a text that is no time gives
// N/A.
TEST(RaceTime, ShowsAServerTimeOrSaysWhyNot) {
  const std::pair<const char*, const char*> cases[] = {
      {"00:01:05.40", "1:05.40"}, {"00:00:00", "dnf"},  {"-00:00:03", "dnf"}, {"", "N/A"}, {"soon", "N/A"},
      {"00:61:00", "N/A"},        {"00:00:nan", "N/A"},
  };
  for (const auto& [time, shown] : cases) EXPECT_EQ(GameTimer::ConvertDBTime(time), shown) << time;
}

TEST(RaceTime, ATieAndAnUnreadableOpponentAreWins) {
  // 31.079 is cut to 31.07 and ties, which counts as a win; 31.08 is the first time that loses.
  EXPECT_TRUE(RaceTime::Wins(31.079, "00:00:31.07"));
  EXPECT_FALSE(RaceTime::Wins(31.08, "00:00:31.07"));
  EXPECT_TRUE(RaceTime::Wins(500, "n/a"));
}

TEST(RaceTime, SplitsHaveNoTrailingZeros) {
  EXPECT_EQ(RaceTime::JoinSplits({12.5f, 31.071f, 58}), "12.5;31.07;58");
  EXPECT_THAT(RaceTime::ParseSplits("12.5;;58;"), ElementsAre(12.5f, 58));
  // An empty part is skipped, but an unreadable one ends the list, so the 9 is lost.
  EXPECT_THAT(RaceTime::ParseSplits("3;x;9"), ElementsAre(3));
  EXPECT_EQ(RaceTime::Difference(0.4f), "+0.4");
  // Differences are rounded, unlike times, and one that rounds to nothing loses its sign.
  EXPECT_EQ(RaceTime::Difference(-1.256f), "-1.26");
  EXPECT_EQ(RaceTime::Difference(-0.001f), "0");
}

}  // namespace
}  // namespace game
