#include <gtest/gtest.h>

#include "game/race_screens/ranking/standings.h"
#include "game/race_screens/ranking/ui_singleplayer_big_rank_table.h"
#include "game/race_screens/season/ui_countdown_controller.h"
#include "game/race_screens/season/ui_season_reward.h"

namespace game {
namespace {

TEST(Standings, OnlyRowsNearThePlayerSlideIn) {
  const std::vector<float> middle = RowEntranceDelays(40, 20);
  EXPECT_LT(middle[5], 0);
  EXPECT_FLOAT_EQ(middle[6], 0);
  EXPECT_FLOAT_EQ(middle[34], 0.84f);
  EXPECT_LT(middle[35], 0);

  const std::vector<float> absent = RowEntranceDelays(20, -1);
  EXPECT_FLOAT_EQ(absent[0], 0.03f);
  EXPECT_FLOAT_EQ(absent[13], 0.42f);
  EXPECT_LT(absent[14], 0);
}

TEST(Standings, ACupPlaceIsTheRowAndATrackPlaceIsTheServers) {
  const RankTable table{{.id_user = 7, .position = 12, .finalTime = "00:01:05.23"},
                        {.id_user = 8, .finalTime = "00:01:06.00"}};
  EXPECT_EQ(PlaceInCup(table, 7), 1);
  EXPECT_EQ(PlaceInCup(table, 8), std::nullopt);
  EXPECT_EQ(PlaceInCup(table, 9), std::nullopt);
  EXPECT_EQ(ResultOfUser(table, 7).standing, 12);
  EXPECT_EQ(ResultOfUser(table, 8).standing, 0);
  EXPECT_EQ(ResultOfUser(table, 9).standing, -1);
  EXPECT_EQ(ResultOfUser(table, 9).time, "DNF");
}

TEST(Season, APlaceFallsIntoTheFirstBracketThatReachesIt) {
  const int lastPlaces[] = {1, 2, 3, 10, 50};
  const std::pair<int, std::optional<int>> cases[] = {{1, 0}, {2, 1}, {7, 3}, {50, 4}, {51, std::nullopt}};
  for (const auto& [place, bracket] : cases) EXPECT_EQ(GetRankPosition(lastPlaces, place), bracket) << place;
}

TEST(Season, TimesLeft) {
  EXPECT_EQ(FormatSeasonTime(25 * 3600), "1D 01H");
  EXPECT_EQ(FormatSeasonTime(24 * 3600 - 1), "23H 59M");
  EXPECT_EQ(FormatSeasonTime(50 * 60), "00H 50M");
}

}  // namespace
}  // namespace game
