/*
 * Drives a scene of plain controls to test the driver, the session's own checks and the passage
 * from one launch to the next. The stories run inside `Play`, mostly as one chain in which a step
 * starts from the screen that the step before it left.
 */
#include <sstream>

#include <gtest/gtest-spi.h>

#include "driver/script.h"
#include "engine/io/device.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "journeys/support/journey.h"

namespace journeys {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

class Toolkit : public Journey {
 protected:
  Toolkit() { settings.scene = "Toolkit"; }
};

TEST_F(Toolkit, ASceneOfPlainDataCanBeTappedThrough) {
  Play([](Session& game) {
    game.Expect("Win 250*");
    game.Shot("toolkit-controls");
    EXPECT_THAT(game.Tree(), testing::Not(HasSubstr("OVERFLOWS")));

    game.Tap("the rules");
    EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre("https://quorvane.example/terms"));

    game.Tap("Upgrade");
    game.Shot("toolkit-dialog");
    game.Tap("Go on");
    EXPECT_FALSE(game.Sees("The dialog has closed")) << "It calls back only when its animation ends";
    game.Expect("The dialog has closed");

    game.Tap("Your name");
    // Of the 20 characters typed, 11 remain after one Backspace: the field stops at 12, counts "Ž"
    // as one and keeps the tag as plain text.
    game.Type("<u>Žofie of the Alps");
    game.Press(Key::Backspace);
    game.Press(Key::Enter);
    EXPECT_EQ(game.TextOf("Name"), "<u>Žofie of");
    EXPECT_FALSE(TextField::Focused());

    game.Tap("Ranking");
    game.ExpectNot("Music");
    game.Drag("RankingPage", {0, 500});
    game.Wait(3);
    EXPECT_FALSE(game.Sees("Dialog")) << "A drag is not a tap on the row under it";
    EXPECT_GT(game.Expect("RankingPage")->Get<ScrollView>()->Offset().y, 700) << "It glides on";

    game.Resize({800, 1600});
    game.Tap("Skier 40");
    game.Tap("Dialog/Close");
    game.ExpectNot("Dialog");
    game.Shot("toolkit-list");
  });
}

TEST_F(Toolkit, TheDriverSaysWhyItCannotTap) {
  Play([](Session& game) {
    // The failures below are wanted, so the driver should give up on them soon.
    game.timeout = 1;
    // Returns the message of the failure, or an empty string when the script ran to its end.
    const auto failureOf = [&](const std::string& script) -> std::string {
      try {
        std::istringstream lines(script);
        RunScript(game, lines);
        return "";
      } catch (const std::exception& failure) {
        return failure.what();
      }
    };
    EXPECT_THAT(failureOf("tap Locked"), HasSubstr("Locked is disabled"));
    EXPECT_THAT(failureOf("tap Toolkit"), HasSubstr("takes no taps"));
    EXPECT_THAT(failureOf("# A comment\nexpect Nowhere"), HasSubstr("line 2"));
    EXPECT_THAT(failureOf("drag Tabs up"), HasSubstr("expected a number"));
    // The first tap opens the dialog whose shade then covers the second target. The dialog stays
    // open for the next script, which closes it with "go on"; the two cannot change places.
    EXPECT_THAT(failureOf("tap Shop/Buy\ntap Ranking"), HasSubstr("covered by Screen/Dialog/Shade"));
    EXPECT_EQ(failureOf("expect Cards/4 / 10\ntap \"go on\"\nexpect-not Dialog"), "");
  });
}

TEST_F(Toolkit, ALaunchNoticesErrorsAndMissingTexts) {
  Play([](Session& game) {
    Log::Error("The lift has stopped");
    // The macro catches the failure that `CheckErrors` adds, so this test does not fail by it.
    EXPECT_NONFATAL_FAILURE(game.CheckErrors(), "The lift has stopped");
    // The error stays in the log, so without this the check at the end of the launch would report
    // it again.
    game.ExpectError("lift");

    game.Expect("Story")->Get<Text>()->text = "!--MISSING--!";
    EXPECT_THROW(game.Wait(1), driver::Failure);
  });
}

TEST_F(Toolkit, ARelaunchKeepsTheDeviceAndTheClock) {
  Play([&](Session& game) {
    game.Minimise(600);
    Keep("device", Device::UniqueIdentifier());
    // Taken after the ten minutes in the background. If the next launch lost them, it would begin
    // 3000 seconds later instead of 3600, far outside the tolerance of 2.
    Keep("time", WallClock::UnixSeconds());
  });
  Skip(1h);
  Play([&](Session&) {
    EXPECT_EQ(Device::UniqueIdentifier(), Kept("device"));
    EXPECT_NEAR(WallClock::UnixSeconds(), KeptNumber("time") + 3600, 2);
  });
}

}  // namespace
}  // namespace journeys
