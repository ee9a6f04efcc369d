#include "game/core/profile/profile.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "journeys/support/journey.h"

namespace journeys {
namespace {

using namespace game;

class FirstMinutes : public Journey {
 protected:
  static void Register(Session& game) {
    game.Tap("FirstButton");
    game.Tap("Form/Name");
    game.Type("Rookie");
    game.Tap("RegisterButton");
    game.Tap("Consent/Accept");
  }

  static void SkiBothTutorialRaces(Session& game) {
    game.Expect("Carve your turns");
    game.Shot("tutorial_steering");
    game.Tap("Next");
    game.Shot("tutorial_gates");
    game.Tap("Let's ski!");
    game.Expect("Hold and drag");
    game.Wait(1);
    EXPECT_LT(Time::TimeScale(), 0.01f) << "time waits for the finger";
    game.Shot("tutorial_touch");
    game.Autopilot();
    game.Expect("Next track");
    game.Shot("tutorial_finish");
    game.Tap("Next track");
    game.WaitUntil([] { return TutorialReached(TutorialState::CLICKONCHEST); }, "the second race");
    game.Autopilot();
  }

  static int StepOnServer(Session& game) { return ReadPlayer(game.Server(), Profile::Id).tutorialStep; }
};

TEST_F(FirstMinutes, ANewPlayerIsLedThroughTheWholeTutorial) {
  Play([&](Session& game) {
    Register(game);
    SkiBothTutorialRaces(game);
    game.Expect("BottomPanel");
    game.Shot("tutorial_home");
    EXPECT_EQ(StepOnServer(game), 3);
  });
}

}  // namespace
}  // namespace journeys
