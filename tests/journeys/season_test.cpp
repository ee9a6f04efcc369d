/*
 * Walks through what a season shows the player: the cup table with its comparisons and prizes, the
 * full leaderboard, the chest at the season's end and the pacing of the reward requests. Two
 * ready-made players, one leading everywhere and one trailing, give standings that can be named
 * exactly. The tests read the screen through Session and, where requests matter, count them in the
 * local server's traffic. The season ends in a Skip between two Play calls, so the second game
 * finds a season that ran out while none was running.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "game/race_screens/season/reward_statue.h"
#include "journeys/support/journey.h"

namespace journeys {
namespace {

using namespace std::chrono_literals;
using local_server::Fault;

constexpr auto SEASON = 72h;

/// Leads on every track of the first resort.
const local_server::PlayerSetup CHAMPION{
    .level = 3,
    .bestTimes = {{101, "00:00:17.75"}, {102, "00:00:16.50"}, {103, "00:00:17.50"}, {104, "00:00:21.00"}}};

/// Leads on the first track, is last on the second and has not finished the others.
const local_server::PlayerSetup STRAGGLER{.level = 3,
                                          .bestTimes = {{101, "00:00:17.75"}, {102, "00:02:11.00"}}};

TEST_F(Journey, TheCupTableLeadsToComparisonsOwnResultsAndPrizes) {
  Play([&](Session& game) {
    game.StartAsPlayer(STRAGGLER);
    game.Tap("GoSkiButton");
    game.Expect("CupButton/RANK: *");
    game.Shot("cup_button");
    game.Tap("CupButton");
    game.Expect("LARCHMERE CUP");
    game.Expect("VALLEY LEAGUE");
    game.Expect("RewardTeaser");
    // The cup table hides the top panel, which has to be back after CloseCup at the end of the
    // test.
    EXPECT_FALSE(game.Sees("TopPanel"));
    game.Shot("cup_table");

    game.Tap("PodiumRow");
    EXPECT_EQ(game.TextOf("Competitor/Standing"), "POS. 1");
    EXPECT_EQ(game.TextOf("PlayerTimeText"), "00:17.75");
    // The number after # picks the match, here the second track: STRAGGLER's 02:11.00 is twentieth
    // there. The third track has no time and therefore a dash.
    EXPECT_EQ(game.TextOf("PlayerStandingText#2"), "(20)");
    EXPECT_EQ(game.TextOf("PlayerStandingText#3"), "(-)");
    game.Shot("cup_comparison");
    game.Tap("CompareTimesTable/Close");

    game.Tap("OwnRow");
    EXPECT_EQ(game.TextOf("PlayerPosition"), "1.");
    // STRAGGLER has times for 101 and 102 alone, so the fourth track counts as not finished.
    EXPECT_EQ(game.TextOf("TrackTime#4"), "DNF");
    game.Shot("cup_own_results");
    game.Tap("SingleTimesTable/Close");

    game.Tap("PrizesButton");
    EXPECT_EQ(game.TextOf("OwnBracket"), "11.–20.");
    game.Shot("cup_prizes");
    game.Tap("RewardScreen/Close");

    game.Tap("CloseCup");
    game.Expect("TopPanel");
    game.Tap("RightArrow");
    game.Expect("2. SQUIRREL STEPS");
  });
}

TEST_F(Journey, TheCupTableNeverShowsAnotherResort) {
  Play([&](Session& game) {
    local_server::PlayerSetup setup = CHAMPION;
    setup.resorts = {2};
    game.StartAsPlayer(setup);
    game.Tap("PreviousArrow");
    game.Tap("GoSkiButton");
    // Loads the first resort's ranking before anything fails, so that there is a rank which the
    // second resort could wrongly show and an answer to fall back on later.
    game.Expect("RANK: 1");
    game.Tap("HomeButton");

    game.AllowError("Something went wrong");
    game.AllowError("gave no ranking");
    // Two failures: one for the second resort, which has no earlier answer and must show none, and
    // one for the return to the first resort.
    game.Server().traffic().Spoil("ranking", Fault::Error(), 2);
    game.Tap("NextArrow");
    game.Tap("GoSkiButton");
    game.Tap("CupButton");
    game.Expect("GLINTPASS CUP");
    game.Expect("NoStandings");
    EXPECT_FALSE(game.Sees("OwnRow") || game.Sees("RANK: 1"));
    game.Shot("cup_empty");
    game.Tap("CloseCup");
    game.Tap("HomeButton");

    // This ranking fails too, so the rows come from the cache.
    game.Tap("PreviousArrow");
    game.Tap("GoSkiButton");
    game.Tap("CupButton");
    game.Expect("OwnRow/Tester");
  });
}

TEST_F(Journey, TheFullLeaderboardSlidesInAroundThePlayer) {
  Play([&](Session& game) {
    game.StartAsPlayer(STRAGGLER);
    game.Tap("GoSkiButton");
    game.Tap("RightArrow");
    game.Tap("TimesTab");
    game.Tap("Table/TESTER");
    // Rows count from 0, so 19 is the twentieth row, where STRAGGLER stands on this track.
    const auto ownRow = game.Expect("ScrollComponent")->Find("Content")->Children().at(19);
    // Has to be read straight after the tap, while the row is still fading in; a pause before it
    // would find the alpha at 1.
    EXPECT_LT(ownRow->Get<engine::CanvasGroup>()->alpha, 1);
    game.Wait(1);
    EXPECT_EQ(ownRow->Get<engine::CanvasGroup>()->alpha, 1);
    const auto list = ownRow->GetInParents<engine::ScrollView>();
    // Makes the next check mean something: in a list with no room to scroll, offset and range
    // would both be 0 and agree anyway.
    EXPECT_GT(list->Range().y, 0);
    EXPECT_NEAR(list->Offset().y, list->Range().y, 1);
    EXPECT_EQ(game.TextOf("TrackTypeText"), "SQUIRREL STEPS");
    game.Shot("leaderboard");

    game.Tap("TESTER (GBR)");
    EXPECT_EQ(game.TextOf("PlayerPosition#2"), "20.");
    game.Tap("SingleTimesTable/Close");
    // Here the rows count from 1, so this is the one just above the player's, and the window shows
    // standing 19.
    game.Tap("Content/Entry#19");
    EXPECT_EQ(game.TextOf("CompetitorStandingText#2"), "(19)");
    game.Tap("CompareTimesTable/Close");

    game.Tap("Footer/Back");
    game.Expect("2. SQUIRREL STEPS");
    game.DragFrom({0, 100}, {-250, 0}, 0.1f);
    game.Expect("3. SAWMILL SWEEP");
  });
}

TEST_F(Journey, ALeaderboardShorterThanItsViewStaysAtTheTop) {
  Play([&](Session& game) {
    // The answer below is written by hand and needs the player's id for the game to recognise its
    // own row.
    const int user = game.StartAsPlayer({.level = 3});
    const std::string answer =
        R"({"data": {"resortTracksOpponentQuery": [], "user_track_time": [], "ranking": [{"id_track": 101, "table": [
             {"id_user": -1, "username": "<b>Ada", "country": "NOR", "position": 1, "finalTime": "00:00:30.00"},
             {"username": "Tester", "country": "GBR", "position": 2, "finalTime": "00:00:31.00", "id_user": )" +
        std::to_string(user) + "}]}]}}";
    game.Server().traffic().Spoil("ranking", {.body = answer});
    game.Tap("GoSkiButton");
    game.Tap("TimesTab");
    game.Tap("Table/TESTER");
    // The player is last here too, but two rows leave nothing to scroll, so moving to the player's
    // row must keep the offset at 0.
    EXPECT_NEAR(game.Expect("ScrollComponent")->Get<engine::ScrollView>()->Offset().y, 0, 0.01f);
    game.Tap("Content/Entry");
    // The name is shown in capitals with its tag as plain text: "<b>Ada" becomes "<B>ADA".
    EXPECT_EQ(game.TextOf("Competitor/Name"), "<B>ADA");
  });
}

TEST_F(Journey, ASeasonEndsAndItsChestIsClaimedOnce) {
  Play([&](Session& game) {
    game.StartAsPlayer(CHAMPION);
    // The pause lets a statue that comes late appear before its absence is checked.
    game.Wait(1);
    EXPECT_FALSE(game.Sees("StatueObj"));
  });
  Skip(SEASON);
  Play([&](Session& game) {
    game.AwaitMenu();
    // Named as the cup's sheet names it.
    EXPECT_EQ(game.TextOf("StatueObj/CupName"), "LARCHMERE CUP");
    EXPECT_EQ(game.TextOf("StatueObj/DivisionText"), "VALLEY LEAGUE");
    game.Shot("season_statue");
    game.Tap("GoSkiButton");
    game.Expect("FOREST LEAGUE");
    game.Expect("SILVER CHEST");
    game.Shot("season_rewards");

    local_server::Traffic& traffic = game.Server().traffic();
    game.ExpectError("Something went wrong");
    // The claim's answer is held back, so a patient session would wait for it in vain. With 1ms
    // the second tap falls while the first claim is still open, and the usual patience returns
    // before the release.
    game.patience = 1ms;
    traffic.Spoil("league_reward_take", {.hold = true});
    // The ranking fails as well, and the chest has to open all the same.
    traffic.Spoil("ranking", Fault::Error());
    game.Tap("Collect");
    game.Tap("Collect");
    game.WaitUntil([&] { return traffic.Count("league_reward_take") > 0; }, "the claim");
    game.patience = 10s;
    traffic.Release();

    game.Expect("Tap to open!");
    // How many taps the chest takes depends on what it holds, so this goes on until the cup button
    // is back in view.
    while (!game.Sees("CupButton")) {
      game.TapAt({0, 0});
      game.Wait(1);
    }
    game.Expect("Collected");
    // The button must still be found on the card but be switched off.
    EXPECT_FALSE(game.Expect("RewardCard")->Find("Collect")->IsActive());
    EXPECT_EQ(traffic.Count("league_reward_take"), 1);
    game.Shot("season_collected");
  });
}

TEST_F(Journey, SeasonRewardsAreAskedForEveryTenMinutesAtMost) {
  Play([&](Session& game) {
    local_server::Traffic& traffic = game.Server().traffic();
    // The home screen asks once when it opens, and the track menu, opened while that answer is held, waits
    // for it rather than asking again.
    traffic.Spoil("league_reward", {.hold = true});
    game.StartAsPlayer({.level = 3});
    // Short, because the answer to the home screen's request is held and no step can wait for it.
    game.patience = 20ms;
    game.Tap("GoSkiButton");
    game.Expect("CupTable/CupButton");
    game.WaitUntil([&] { return traffic.Count("league_reward") > 0; }, "the home's ask");
    game.patience = 10s;
    traffic.Release();
    game.AwaitAnswers("league_reward", 1);
    EXPECT_EQ(traffic.Count("league_reward"), 1);

    // Moves the clock on, asks for an update and returns all requests so far, not just the new
    // ones.
    const auto requestsAfter = [&](std::chrono::seconds pause, bool forced) {
      engine::WallClock::Advance(pause);
      game.Await(game::RewardStatue::UpdateRewardData(forced));
      return traffic.Count("league_reward");
    };
    // After 9 minutes the first answer still serves and the count stays 1. One more minute makes
    // ten, which is enough for request 2, and a forced update asks at once, making 3.
    EXPECT_EQ(requestsAfter(9min, false), 1);
    EXPECT_EQ(requestsAfter(1min, false), 2);
    EXPECT_EQ(requestsAfter(0s, true), 3);
  });
}

}  // namespace
}  // namespace journeys
