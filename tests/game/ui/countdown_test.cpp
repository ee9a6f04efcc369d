/*
 * Checks the written forms of a remaining time and the two components that show one. The fixture
 * sets a virtual wall clock, so a test can make it jump by an hour without waiting.
 * UITextMeshCountdown is tested for its callback, its restarts and its spinner, and Timer for
 * counting on regardless of such a jump.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/countdown/timer.h"
#include "game/ui/countdown/ui_text_mesh_countdown.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using enum TimeFormat;

TEST(TimeFormat, WritesEachFormAtEachMagnitude) {
  // Fractions are cut off, so 59.9 gives 59, and a negative time counts as zero. At 93780 s the
  // first two forms go on counting hours to 26, while the short one keeps two units, 1d 2h.
  const std::tuple<double, const char*, const char*, const char*> cases[] = {
      {-0.2, "0:00:00", "00s", "00s"},
      {59.9, "0:00:59", "59s", "59s"},
      {65, "0:01:05", "01m 05s", "01m 05s"},
      {3725, "1:02:05", "1h 02m 05s", "1h 02m"},
      {86399, "23:59:59", "23h 59m 59s", "23h 59m"},
      {93780, "26:03:00", "26h 03m 00s", "1d 2h"}};
  for (const auto& [seconds, decimal, chest, brief] : cases) {
    EXPECT_EQ(FormatRemainingTime(seconds, DecimalFormat_Chest), decimal);
    EXPECT_EQ(FormatRemainingTime(seconds, StringFormat_Chest), chest);
    EXPECT_EQ(FormatRemainingTime(seconds, StringFormat_Short), brief);
  }
  EXPECT_EQ(FormatDuration(5400), "1.5h");
  // 6000 / 3600 is 1.666..., rounded to two decimals.
  EXPECT_EQ(FormatDuration(6000), "1.67h");
  EXPECT_EQ(FormatDuration(300), "5m");
  EXPECT_EQ(FormatDuration(0.5), std::nullopt);
}

class CountdownTest : public EngineTest {
 protected:
  CountdownTest() { WallClock::UseVirtual(WallClock::TimePoint(1'000'000s)); }

  Ref<UITextMeshCountdown> countdown = Instantiate<UITextMeshCountdown>("UI/Countdown");
};

TEST_F(CountdownTest, CallsBackOnceAndMayBeRestartedFromTheCallback) {
  int ends = 0;
  // Replaced by the next call, so its callback must not come, even when the clock later jumps past
  // its 100 s.
  countdown->CountdownForDuration(100, StringFormat_Short, [] { ADD_FAILURE(); });
  countdown->CountdownForDuration(2, StringFormat_Short, [&] {
    ++ends;
    countdown->CountdownTillUnixTimestamp(WallClock::UnixSeconds() + 90, StringFormat_Short, false);
  });
  // A duration of 0 leaves the running countdown alone. Had it ended that one at once, the text
  // below would read 01m 27s.
  countdown->CountdownForDuration(0, DecimalFormat_Chest);
  Seconds(2.5f);
  EXPECT_EQ(ends, 1);
  // The restart came at 2 s with 90 s to go, so 89.5 s are left at 2.5 s, cut to 89.
  EXPECT_EQ(countdown->timeText->text, "01m 29s");
  // The jump passes the end of the second countdown, which has no callback and leaves its last
  // text standing.
  WallClock::Advance(1h);
  Frames(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(countdown->timeText->text, "01m 29s");
}

TEST_F(CountdownTest, TheSpinnerDrainsAndRefills) {
  const Ref<Image> spinner = countdown->Owner().Find("Spinner")->Get<Image>();
  countdown->CountdownForDuration(60, StringFormat_Short);
  Seconds(2.5f);
  // The values fit 10 s for each direction: 1 - 2.5 / 10 is 0.75, and 12.5 s is 2.5 s into the
  // refill, which gives 0.25.
  EXPECT_NEAR(spinner->fillAmount, 0.75f, 0.01f);
  EXPECT_TRUE(spinner->fillReversed);
  Seconds(10);
  EXPECT_NEAR(spinner->fillAmount, 0.25f, 0.01f);
  EXPECT_FALSE(spinner->fillReversed);
}

TEST_F(CountdownTest, ATimerIgnoresTheWallClockAndStopsAtZero) {
  const Ref<Timer> timer = Make("Text: {}\nTimer: {}")->Get<Timer>();
  timer->StartCountDown(500);
  // Replaces the 500 s. After 1.5 s there are 3 s left, whatever the wall clock did meanwhile.
  timer->StartCountDown(4.5);
  WallClock::Advance(1h);
  Seconds(1.5f);
  EXPECT_EQ(timer->timeText->text, "0:00:03");
  Seconds(6);
  EXPECT_EQ(timer->timeText->text, "0:00:00");
}

}  // namespace
}  // namespace game
