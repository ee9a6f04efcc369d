/*
 * Drives the home screen and the track menu through whole sessions and checks the texts, positions
 * and stored state that result. Each test arranges a player, whose level, beaten tasks and resorts
 * decide what is open, and then taps, drags or calls ShowScreen directly. Where a won race would
 * be needed, UpdateCompletedTasks records its result instead, and ShowScreen gets the parameters
 * that start the celebration. Tests that move the strip of tracks end each movement in
 * ExpectRestingOnTrack, which waits for it to come to rest.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/profile/resort_completed_task.h"
#include "game/core/registries/track_holder.h"
#include "game/menu/home/ui_resort_slider_main_menu.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "game/ui/dialogs/modal_window.h"
#include "journeys/support/journey.h"

namespace journeys {
namespace {

using game::MainMenu;
using game::ScreenName;
using testing::HasSubstr;

// Distance between two neighbouring tracks on the strip, in canvas units.
constexpr float HILL_SPACING = 720;

// Waits out the glide and the snap, then checks both the title and the strip itself. The index
// counts from 0 and the title from 1: "3. SAWMILL SWEEP" has index 2, with the strip at -720 * 2 =
// -1440. A strip that stopped between two tracks would show a right title but fail on the
// position.
void ExpectRestingOnTrack(Session& game, int index, const std::string& title) {
  game.Wait(1.5f);
  EXPECT_EQ(game.TextOf("SelectedTrackName"), title);
  EXPECT_FLOAT_EQ(game.Expect("Items/Front")->Parent()->position.x,
                  -HILL_SPACING * static_cast<float>(index));
}

TEST_F(Journey, HomeOpensOnTheFurthestResortAndSaysWhatTheLockedOnesNeed) {
  Play([&](Session& game) {
    // Three and three medals in the first resort and one in the second. The second therefore
    // stands at 1/12, and the seven in all fall one short of the 8 that Emberhorn asks for.
    game.StartAsPlayer({.level = 3, .beatenTasks = {{101, 3}, {102, 3}, {201, 1}}});
    EXPECT_EQ(game.TextOf("ResortName"), "GLINTPASS");
    EXPECT_THAT(game.TextOf("TasksDone"), HasSubstr("1/12"));

    // The resorts turn only by their arrows: a stroke across the picture is a tap on it.
    const auto selected = [] {
      // Reads the selected item from the slider itself, not from a label, so the name comes in its
      // stored spelling and not in capitals.
      const engine::Ref<engine::Object> carousel =
          MainMenu()->GetScreen(ScreenName::Home)->Owner().Find("Resorts");
      return carousel->Get<game::UIResortSliderMainMenu>()->SelectedItem()->resort->resortName;
    };
    for (const float travel : {-300.f, 300.f}) {
      game.Drag("GoSkiMapButton", {travel, 0});
      game.Wait(1);
      EXPECT_EQ(selected(), "Glintpass");
      // The stroke has counted as a tap and led away from home, so home is shown again before the
      // other direction is tried.
      MainMenu()->ShowScreen(ScreenName::Home);
      game.Expect("GoSkiMapButton");
    }
    game.Tap("NextArrow");
    game.Expect("EMBERHORN");
    EXPECT_THAT(game.TextOf("MedalsRequiredText"), HasSubstr("8"));
    game.Tap("GoSkiButton");
    game.Expect("Medals needed to ski here: 8*");
    game.Shot("home_locked");

    game.Tap("NextArrow");
    game.Tap("NextArrow");
    EXPECT_EQ(game.TextOf("MedalsRequiredText"), "COMING SOON");
    // The last resort has no next one, so its arrow has to be gone.
    EXPECT_FALSE(game.Sees("NextArrow"));

    // The parameter opens resort 3 although the medals for it are missing: the task count takes
    // the place of the requirement, and the button now leads to the tracks.
    MainMenu()->ShowScreen(ScreenName::Home, {{"unlock", 3}});
    game.Expect("TasksDone");
    game.Shot("home_unlocked");
    game.Tap("GoSkiButton");
    game.Expect("1. CINDER BENDS");
    game.Shot("tracks_emberhorn");
  });
}

TEST_F(Journey, AResortJustWonIsCelebratedOnceThroughAVisitElsewhereAndThenGoes) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3, .beatenTasks = {{102, 3}, {103, 2}}});
    // The five medals arranged above become six, as if a race on track 101 had just been won.
    game::ResortCompletedTask::UpdateCompletedTasks(101, 1);
    MainMenu()->ShowScreen(ScreenName::Home, {{"unlock", 2}});
    const engine::Ref<engine::Object> celebration =
        game.Expect("Celebration/Banner/Label")->Parent()->Parent();
    const engine::Ref<engine::Animator> clip = celebration->Get<engine::Animator>();
    game.Shot("home_celebration");
    game.Wait(0.5f);
    const float hiddenAt = clip->CurrentTime();
    game.Tap("ShopTab");
    game.Expect("Screens/Shop");
    // Longer than the celebration had left to play.
    game.Wait(3);
    // The reference turns false once its object is destroyed. ASSERT and not EXPECT, because the
    // lines below go on using the celebration's clip.
    ASSERT_TRUE(celebration) << "it ran on while the home screen was away";

    game.Tap("HomeTab");
    game.Expect("Celebration/New resort open!");
    const float shownAt = clip->CurrentTime();
    EXPECT_GE(shownAt, hiddenAt);
    // The margin covers the time that the tap and the return take. If the clip stood at 0.6 when
    // home was left, it must now be between 0.6 and 1.0: less would mean that it began anew, and
    // about 3 more that it ran on unseen.
    EXPECT_LT(shownAt, hiddenAt + 0.4f) << "it did not go on from where it was";
    game.Shot("home_celebration_back");
    // Waits for exactly what is left of the clip and a little more, after which the celebration
    // must have removed itself.
    game.Wait(clip->CurrentLength() - clip->CurrentTime() + 0.2f);
    EXPECT_FALSE(celebration);
    EXPECT_FALSE(game.Sees("New resort open!"));
    EXPECT_EQ(game.TextOf("ResortName"), "GLINTPASS");
  });
}

TEST_F(Journey, HomeListsTheCardsOfEachResort) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3});
    // The second visit shows that the list is not filled twice; a doubled resort would turn up as
    // "GLINTPASS#2".
    for (int visit = 0; visit < 2; ++visit) {
      game.Tap("RewardsButton");
      game.Expect("RewardsList/GLINTPASS");
      EXPECT_FALSE(game.Sees("RewardsList/GLINTPASS#2"));
      game.Expect("CardsHolder/Card");
      game.Shot("home_rewards");
      game.Tap("RewardsList/Back");
      game.Expect("ShopTab");
    }
  });
}

TEST_F(Journey, TheFreerideSwitchSwapsTheResorts) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 2});
    game.Expect("FreerideNotification");
    game.Tap("FreerideModeButton");
    // The first switch brings an explaining window, which is closed before going on. The second
    // switch further down goes straight to the resort.
    game.Tap("FreerideWindow/Close");
    game.Expect("POWDER HOLLOW");
    game.Shot("home_freeride");
    game.Tap("GoSkiButton");
    game.Expect("1. PILLOW WOODS");
    game.Shot("tracks_freeride");

    game.Tap("HomeButton");
    game.Expect("AlpineModeButton");
    EXPECT_FALSE(game.Sees("FreerideModeButton"));
    game.Tap("AlpineModeButton");
    game.Expect("LARCHMERE");
    game.Tap("FreerideModeButton");
    game.Expect("POWDER HOLLOW");
  });
}

TEST_F(Journey, HomeHidesWhatABeginnerHasNotReached) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 1});
    // Seen first, so that its absence below is due to the tutorial's state and not to the player's
    // level.
    game.Expect("FreerideModeButton");
    game::Tutorial()->SetState(game::TutorialState::CLICKONUPGRADE);
    game::TutorialStateHandler::OnStateChanged.Raise();
    EXPECT_FALSE(game.Sees("FreerideModeButton"));
    EXPECT_FALSE(game.Sees("UserName"));
  });
}

TEST_F(Journey, BeforeClubsOpenTheHeaderShowsTheClubBadgeButNoClubName) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 2});
    game.Expect("Profile/Plate/ClubIcon");
    EXPECT_FALSE(game.Sees("Profile/Plate/Names/ClubName"));
  });
}

TEST_F(Journey, HomeShowsATypedNameLiterally) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3});
    game.Tap("GoSkiButton");
    // Changed while the track menu is open, so home has to take up the new name when it comes
    // back. The tags in it must appear as plain letters.
    game::Profile::Username = "</noparse><u>X";
    game.Tap("HomeButton");
    EXPECT_THAT(game.TextOf("UserName"), HasSubstr("</noparse><u>X"));
  });
}

TEST_F(Journey, TracksFollowTheFingerGlideAndSnap) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3, .beatenTasks = {{101, 1}}});
    game.Tap("GoSkiButton");
    ExpectRestingOnTrack(game, 1, "2. SQUIRREL STEPS");

    // Both drags cover 250 units, less than half of the 720 between tracks, so distance alone does
    // not carry the strip over. At 125 units a second it falls back; the next one, at 2500, is a
    // flick and moves on by one track.
    game.DragFrom({0, 100}, {-250, 0}, 2);
    ExpectRestingOnTrack(game, 1, "2. SQUIRREL STEPS");
    game.DragFrom({0, 100}, {-250, 0}, 0.1f);
    ExpectRestingOnTrack(game, 2, "3. SAWMILL SWEEP");
    game.Expect("UnlockText");
    EXPECT_EQ(game.TextOf("PlayButton"), "LOCKED");

    // A far quicker and longer flick, which still has to stop at the fourth and last track.
    game.DragFrom({400, 100}, {-900, 0}, 0.05f);
    ExpectRestingOnTrack(game, 3, "4. OLD LARCH DROP");
    EXPECT_FALSE(game.Sees("RightArrow"));
    game.Tap("LeftArrow");
    ExpectRestingOnTrack(game, 2, "3. SAWMILL SWEEP");
  });
}

TEST_F(Journey, ADragPastTheFirstTrackEndsThereAndSnapsBack) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3});
    game.Tap("GoSkiButton");
    ExpectRestingOnTrack(game, 0, "1. MEADOW RUN");

    // Sends one event and steps the game until it has been taken in, and once more so that the
    // menu acts on it. Events sent in one go might be handled in the same frame, and the single
    // moves would be lost.
    const auto finger = [&](engine::InputEvent event) {
      engine::Input::Send(std::move(event));
      while (!engine::Input::IsDrained()) game.Step();
      game.Step();
    };
    // Input events carry pixels, while the test reckons in canvas units.
    const auto at = [](float x) { return engine::Screen::CanvasToPixel({x, 100}); };
    finger(engine::FingerDown{at(0)});
    // Eight moves to the right, against the end of the strip, since no track comes before the
    // first.
    for (float x = 50; x <= 400; x += 50) finger(engine::FingerMoved{at(x)});
    // Back far enough to reach the second track, had the drag gone on.
    for (float x = 350; x >= -700; x -= 50) finger(engine::FingerMoved{at(x)});
    EXPECT_EQ(game.TextOf("SelectedTrackName"), "1. MEADOW RUN");
    finger(engine::FingerUp{at(-700)});
    ExpectRestingOnTrack(game, 0, "1. MEADOW RUN");
  });
}

TEST_F(Journey, TheTrackMenuShowsRivalsBestTimesAndMedals) {
  Play([&](Session& game) {
    game.StartAsPlayer(
        {.level = 3, .beatenTasks = {{101, 3}, {102, 2}}, .bestTimes = {{101, "00:00:31.25"}}});
    game.Tap("GoSkiButton");
    EXPECT_EQ(game.TextOf("MedalsCount"), "5 / 12");
    game.Tap("TimesTab");
    game.Expect("DnfEntry");
    game.Shot("tracks_no_time");

    game.Tap("LeftArrow");
    game.Expect("HARD");
    game.Expect("RewardPanel/RewardText");
    game.Wait(0.5f);
    game.Shot("tracks_rivals");

    game.Tap("LeftArrow");
    // The hours are dropped for display: "00:00:31.25" becomes 00:31.25.
    game.Expect("YOUR BEST TIME: 00:31.25");
    game.Expect("Table/TESTER");
    game.Shot("tracks_best_times");

    game.Tap("MedalsButton");
    EXPECT_EQ(game.TextOf("MedalsCounter"), "5/12");
    game.Tap("3 SAWMILL SWEEP");
    game.WaitUntil([] { return game::GameManager::Instance()->Track->trackId == 103; }, "the picked track");
  });
}

TEST_F(Journey, AWonTaskIsCelebratedAndTheMenuMovesOn) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3});
    game.Tap("GoSkiButton");
    game.Expect("1. MEADOW RUN");
    game::ResortCompletedTask::UpdateCompletedTasks(101, 1);
    // For the first 0.8 seconds the menu keeps the old figures, so the checks below find 0 / 12
    // before the count rises. The drag in that time must not move the strip, or it would disturb
    // the swipe that follows.
    MainMenu()->ShowScreen(ScreenName::Track, {{"DataUpdateDelay", 0.8f}, {"AutoSwipeAnimation", 0.5f}});
    game.DragFrom({400, 100}, {-900, 0});
    EXPECT_EQ(game.TextOf("SelectedTrackName"), "1. MEADOW RUN");
    EXPECT_EQ(game.TextOf("MedalsCount"), "0 / 12");
    game.Expect("1 / 12");
    game.Expect("2. SQUIRREL STEPS");
    EXPECT_EQ(game.TextOf("PlayButton"), "PLAY");
  });
}

TEST_F(Journey, TheTrackMenuAlwaysShowsTheCurrentResortAndCanBeDragged) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3, .resorts = {2, 4}});
    game.Tap("GoSkiButton");
    game.Expect("1. LANTERN LANE");
    game.Shot("tracks_nightcrown");
    game.Tap("HomeButton");
    game.Expect("GoSkiButton");
    MainMenu()->ShowScreen(ScreenName::Track);
    game.Expect("1. LANTERN LANE");

    // Set behind the menu's back: the track menu has to read the current resort each time it is
    // shown and not keep the tracks from its last visit.
    game::GameManager::Instance()->CurrentResortID = 2;
    MainMenu()->ShowScreen(ScreenName::Track);
    game.Expect("1. BLUE MIRROR");
    game.DragFrom({0, 100}, {-250, 0}, 0.1f);
    ExpectRestingOnTrack(game, 1, "2. SERAC ALLEY");
    game.Shot("tracks_glintpass");
  });
}

TEST_F(Journey, TheWelcomeMessageStaysUntilItsDialogHasBeenAnsweredAndComesOnce) {
  Play([&](Session& game) {
    // Changed before the player starts, so that the message is there when the menu first opens.
    game.Server().ChangeSettings(
        [](local_server::Settings& server) { server.welcomeMessage = "GlobalNotifHead"; });
    game.StartAsPlayer();
    game.Expect("ModalWindow/Frame");
    // A dialog that went away unanswered, as at a kill, has not been seen.
    EXPECT_EQ(game::DataHolder::welcome_message, "GlobalNotifHead");
    MainMenu()->ShowScreen(ScreenName::Home);
    game.Wait(1);
    // Showing home again must not put a second dialog on top of the one still open.
    EXPECT_EQ(game::Scenes::FindAll<game::ModalWindow>().size(), 1u);

    game.Tap("ModalWindow/Frame/OK");
    game.ExpectNot("ModalWindow");
    game.Wait(0.5f);
    EXPECT_EQ(game::DataHolder::welcome_message, "");
    game.Tap("DeckTab");
    game.Tap("HomeTab");
    game.Wait(2);
    EXPECT_FALSE(game.Sees("ModalWindow"));
  });
}

}  // namespace
}  // namespace journeys
