/*
 * Checks the ranking tables and the season's countdowns. The standings and time formats are plain
 * functions tested by value. The countdown tests build a small timer from a text description, set
 * the wall clock to a virtual time, and let game time run to watch the text and the ring.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/race_screens/ranking/standings.h"
#include "game/race_screens/ranking/ui_singleplayer_big_rank_table.h"
#include "game/race_screens/season/ui_countdown_controller.h"
#include "game/race_screens/season/ui_season_reward.h"
#include "support/engine_test.h"

namespace game {
namespace {

TEST(Standings, OnlyRowsNearThePlayerSlideIn) {
  // Fourteen rows either side of the player slide in, 0.03 seconds apart: rows 6 to 34, the last
  // after 28 * 0.03 = 0.84. A negative delay means that the row does not slide.
  const std::vector<float> middle = RowEntranceDelays(40, 20);
  EXPECT_LT(middle[5], 0);
  EXPECT_FLOAT_EQ(middle[6], 0);
  EXPECT_FLOAT_EQ(middle[34], 0.84f);
  EXPECT_LT(middle[35], 0);

  // An absent player counts as row -1, so row 0 comes second, at 0.03, and row 13 is the last.
  const std::vector<float> absent = RowEntranceDelays(20, -1);
  EXPECT_FLOAT_EQ(absent[0], 0.03f);
  EXPECT_FLOAT_EQ(absent[13], 0.42f);
  EXPECT_LT(absent[14], 0);
}

TEST(Standings, ACupPlaceIsTheRowAndATrackPlaceIsTheServers) {
  const RankTable table{{.id_user = 7, .position = 12, .finalTime = "00:01:05.23"},
                        {.id_user = 8, .finalTime = "00:01:06.00"}};
  EXPECT_EQ(PlaceInCup(table, 7), 1);
  // A row without a position gives no cup place, although the user is in the table.
  EXPECT_EQ(PlaceInCup(table, 8), std::nullopt);
  EXPECT_EQ(PlaceInCup(table, 9), std::nullopt);
  EXPECT_EQ(ResultOfUser(table, 7).standing, 12);
  EXPECT_EQ(ResultOfUser(table, 8).standing, 0);
  EXPECT_EQ(ResultOfUser(table, 9).standing, -1);
  EXPECT_EQ(ResultOfUser(table, 9).time, "DNF");
}

TEST(Season, APlaceFallsIntoTheFirstBracketThatReachesIt) {
  const int lastPlaces[] = {1, 2, 3, 10, 50};
  // Place 7 is beyond 3 but within 10, hence index 3; 51 is beyond the last bracket.
  const std::pair<int, std::optional<int>> cases[] = {{1, 0}, {2, 1}, {7, 3}, {50, 4}, {51, std::nullopt}};
  for (const auto& [place, bracket] : cases) EXPECT_EQ(GetRankPosition(lastPlaces, place), bracket) << place;
}

TEST(Season, TimesLeft) {
  EXPECT_EQ(FormatSeasonTime(25 * 3600), "1D 01H");
  EXPECT_EQ(FormatSeasonTime(24 * 3600 - 1), "23H 59M");
  EXPECT_EQ(FormatSeasonTime(50 * 60), "00H 50M");
  // The clock form lets hours run past 24, where the season form changes to days.
  EXPECT_EQ(FormatClockTime(24 * 3600 + 1800), "24:30:00");
  EXPECT_EQ(FormatClockTime(23 * 3600 + 1800), "23:30:00");
}

class SeasonCountdownTest : public EngineTest {
 protected:
  // With a virtual wall clock a test can skip hours at once, and the moments it counts to do not
  // depend on when it runs.
  SeasonCountdownTest() { WallClock::UseVirtual(WallClock::TimePoint(std::chrono::hours(1'000'000))); }

  Ref<Object> timer = Make(R"(
UICountdownController: {}
/Spinner: {Image: {fill: radial}}
/TimeText: {Text: {}})");
  Ref<UICountdownController> controller = timer->Get<UICountdownController>();
  Ref<Image> spinner = timer->Find("Spinner")->Get<Image>();
  Ref<Text> text = timer->Find("TimeText")->Get<Text>();
};

TEST_F(SeasonCountdownTest, AChestTimeIsShownUntilTheNextAndTurnsTheRing) {
  controller->UpdateTime(24.5f * 3600);
  EXPECT_EQ(text->text, "24:30:00");
  // An update with zero is ignored, so the last time stays on show.
  controller->UpdateTime(0);
  EXPECT_EQ(text->text, "24:30:00");
  Seconds(1.05f);
  // The first step comes at once and ten more follow within the second, which makes eleven
  // hundredths.
  EXPECT_NEAR(spinner->fillAmount, 0.11f, 0.001f) << "a step of a hundredth each tenth of a second";

  // Hidden and shown, the ring starts over, once.
  timer->SetActive(false);
  timer->SetActive(true);
  controller->UpdateTime(23.5f * 3600);
  EXPECT_EQ(text->text, "23:30:00");
  Seconds(1.05f);
  // If the ring's earlier routine had survived the hiding, two would be turning it and the fill
  // would be greater.
  EXPECT_NEAR(spinner->fillAmount, 0.11f, 0.001f);
}

TEST_F(SeasonCountdownTest, ACountdownToAMomentLeavesOutTheDaysAndGoesOnPastIt) {
  using namespace std::chrono_literals;
  // The time left is a day, an hour, two minutes and three seconds, and the text drops the day.
  controller->StartCountdown(WallClock::Now() + 24h + 1h + 2min + 3s);
  EXPECT_TRUE(controller->IsRunning);
  EXPECT_EQ(text->text, "01:02:03");
  Seconds(1.95f);
  EXPECT_EQ(text->text, "01:02:01");
  EXPECT_GT(spinner->fillAmount, 0);

  // Moves the clock well past the moment; the text then stays at zero and does not turn negative.
  WallClock::Advance(26h);
  Seconds(0.2f);
  EXPECT_EQ(text->text, "00:00:00");
  EXPECT_TRUE(controller->IsRunning);
  Seconds(40);
  EXPECT_EQ(spinner->fillAmount, 1) << "nothing is left, so the ring stops full at the end of its turn";

  // Shown again, it takes up the count.
  controller->StartCountdown(WallClock::Now() + 10s);
  timer->SetActive(false);
  timer->SetActive(true);
  Seconds(0.95f);
  EXPECT_EQ(text->text, "00:00:09");
}

TEST_F(SeasonCountdownTest, NothingThatItStartedOutlivesIt) {
  // Starts both kinds of countdown, so that neither may leave a routine behind when the timer is
  // destroyed.
  controller->EndOfSeason(3 * 24 * 3600);
  controller->StartCountdown(WallClock::Now() + std::chrono::hours(2));
  Seconds(0.5f);
  timer->Destroy();
  // A step that went on would follow the dead ring, which the test takes as an error.
  Seconds(2);
}

}  // namespace
}  // namespace game
