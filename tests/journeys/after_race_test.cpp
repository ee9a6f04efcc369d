/*
 * Plays races from start to finish against a local server and checks what follows them: the result
 * screen, rewards, tips, and the handling of lost or refused answers. A test prepares an account,
 * lets the autopilot ski, taps its way through the panels, and compares the screens and the
 * client's Profile and DataHolder with the account read from the server. Faults are queued on the
 * server's traffic by request name and must be in place before the race ends, because finishing it
 * sends updateTrackRace.
 */
#include "autopilot/autopilot.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/race/player.h"
#include "game/race/skier/skier.h"
#include "game/race/track/course.h"
#include "game/race_screens/after_race/after_play_ui.h"
#include "game/shop/offers/after_play_offer.h"
#include "journeys/support/journey.h"

namespace journeys {
namespace {

using namespace game;
using local_server::Fault;

using AfterRace = Journey;

// On track 101, which most tests here use, a skill of 1 wins and a skill of 0 loses.
void Race(Session& game, int trackId, float skill) {
  game.StartRace(trackId);
  game.Autopilot(skill);
}

TEST_F(AfterRace, AWinBringsRankCoinsMedalAndResortAndAllOfItLasts) {
  Play([&](Session& game) {
    // The account stands just short of several rewards, so that one win brings them all. The
    // beaten tasks hold 3 + 2 medals, and the win on track 101 adds the sixth.
    const int user = game.StartAsPlayer(
        {.experience = 149, .coins = 10, .activityPoints = 2, .beatenTasks = {{102, 3}, {103, 2}}});
    Race(game, 101, 1);
    game.Expect("You win!");
    game.Expect("XpText");
    game.Shot("after_race_win");

    game.Expect("RankUpPanel/Daily quests");
    // Lets the first entrance finish, so that the replay starts from a panel at rest.
    game.Wait(1);
    game.Shot("rank_up");
    game.Tap("RankUpPanel/Replay");
    // A tenth of a second catches the replay near its beginning: the medal is still much larger
    // than its final size, while the panel around it must stay fully opaque.
    game.Wait(0.1f);
    const Ref<Object> panel = game.Expect("RankUpPanel");
    EXPECT_EQ(panel->Get<CanvasGroup>()->alpha, 1) << "the whole panel came in again";
    EXPECT_TRUE(game.Sees("RankUpPanel/Continue"));
    EXPECT_GT(panel->Find("Medallion")->scale.x, 1.5f) << "the medal did not come in again";
    game.Shot("rank_up_replay");
    game.Tap("RankUpPanel/Continue");
    game.Expect("New resort open!");
    game.Wait(0.5f);
    game.Shot("reward_medal");
    game.Tap("MedalReward/Continue");
    game.Expect("You won coins!");
    game.Shot("reward_coins");
    game.Tap("Collect");

    game.Expect("BottomButtons/Continue");
    EXPECT_FALSE(game.Sees("Race again"));
    // The first place on the track is no gain, and has no arrow.
    const std::string place = game.Expect("PlayerPositionText")->Get<Text>()->text;
    EXPECT_THAT(place, testing::HasSubstr("(+0"));
    EXPECT_THAT(place, testing::Not(testing::HasSubstr("<sprite")));
    game.Shot("after_race_done");
    game.Tap("RankBox");
    game.Expect("RankPopUp/Tester*");
    game.Shot("after_race_ranks");
    game.Tap("RankPopUp/Close");
    game.Tap("BottomButtons/Continue");
    game.WaitUntil([] { return DataHolder::unlockedResorts.contains(2); }, "the new resort");
    game.Shot("home_new_resort");
    game.Tap("ShopTab");
    game.Expect("Screens/Shop");

    // The client's balance is compared with the server's own, so a reward that was only shown and
    // never stored would fail here.
    const auto account = ReadPlayer(game.Server(), user);
    EXPECT_EQ(account.chests.size(), 1u) << "the activity bar was one race short";
    EXPECT_GT(account.coins, 10);
    EXPECT_EQ(Profile::Money, account.coins);
    // Nothing of the session outlives its Play, so the number is kept for the next launch to
    // compare.
    Keep("coins", account.coins);
  });
  // A second launch of the same account, without StartAsPlayer: rank, medals, coins and resort
  // must come back by themselves.
  Play([&](Session& game) {
    game.AwaitMenu();
    EXPECT_EQ(std::tuple(Profile::Level, Profile::Medals, Profile::Money),
              std::tuple(2, 6, KeptNumber("coins")));
    EXPECT_TRUE(DataHolder::unlockedResorts.contains(2));
  });
}

// The screen comes up after the frame's animations have run, so its first picture is the one it was authored
// with: that must hold nothing that is yet to be written.
TEST_F(AfterRace, TheScreenShowsNothingUnfilledBeforeItsEntrance) {
  Play([&](Session& game) {
    game.StartAsPlayer();
    Race(game, 101, 1);
    // Waits for the screen to become active and not for one of its texts, since a text would only
    // be found once the entrance had already begun to fill it.
    game.WaitUntil(
        [] {
          const auto screens = Scenes::FindAll<AfterPlayUI>();
          return !screens.empty() && screens.front()->Owner().IsActiveInHierarchy();
        },
        "the after-race screen");
    for (const char* unfilled : {"WinnerRow", "LoserRow", "Gap", "ActivityBar", "RankBox", "TopPanel/Coins"})
      EXPECT_FALSE(game.Sees(unfilled)) << unfilled;

    game.Expect("You win!");
    EXPECT_EQ(game.TextOf("WinnerRow/Racer"), "Tester");
    EXPECT_THAT(game.TextOf("WinnerRow/Time"), testing::StartsWith("1. 00:"));
    EXPECT_EQ(game.TextOf("TopPanel/Coins"), "200");
  });
}

constexpr int SHARP_EDGES = 1051;

TEST_F(AfterRace, ALossShowsTheGapAndATipThatLeadsSomewhere) {
  Play([&](Session& game) {
    // The skill is owned but not equipped, which is what brings up the tip to equip one. With no
    // skill at all the tip is to upgrade, as a later test shows.
    game.StartAsPlayer({.skills = {{SHARP_EDGES, 1}}});
    Race(game, 101, 0);
    game.Expect("You lost");
    game.Expect("Equip a skill");
    game.Expect("Race again");
    EXPECT_THAT(game.TextOf("DeltaTime"), testing::HasSubstr("+00:0"));
    game.Shot("after_race_loss");
    game.Tap("Compare");
    game.Shot("after_race_compare");
    game.Tap("ComparePopUp/Close");
    game.Tap("TipContainer");
    // The result screen has to be gone before the track's name is read from the screen that
    // replaces it.
    game.ExpectNot("You lost");
    EXPECT_EQ(game.TextOf("PreplayModalScreen/TrackName"), "MEADOW RUN") << "the tip leads to the same track";
    game.Tap("PlayerView/Skill1");
    game.Expect("Equip");
    EXPECT_FALSE(DataHolder::completedTasks.contains(101));
  });
}

TEST_F(AfterRace, TheTipBoxsShopCardOpensTheShopAtItsChests) {
  Play([&](Session& game) {
    game.StartAsPlayer();
    Race(game, 101, 0);
    game.Tap("TipBox/MoreCards");
    const auto list = game.Expect("ChestPack")->GetInParents<engine::ScrollView>();
    // The test never drags the list, so an offset above zero means that the shop scrolled by
    // itself.
    game.WaitUntil([&] { return list->Offset().y > 0; }, "the shop scrolled down to its chests");
    game.Tap("BottomPanel/Home");
    game.Expect("GoSkiButton");
  });
}

TEST_F(AfterRace, NoTipLeadsToASlotThatNoOwnedSkillCouldFill) {
  Play([&](Session& game) {
    game.StartAsPlayer();
    Race(game, 101, 0);
    game.Expect("You lost");
    game.Expect("Upgrade*");
    EXPECT_FALSE(game.Sees("Equip a skill"));
    game.Shot("after_race_tip_without_skills");
  });
}

TEST_F(AfterRace, ARaceAgainstAnOpponentWithoutSplitsSendsNone) {
  Play([&](Session& game) {
    game.StartAsPlayer();
    // Changes the opponents that the client already holds, so it has to come after StartAsPlayer;
    // at() throws if track 101 has none.
    for (SingleplayerOpponent& opponent : DataHolder::definitionOpponentsMap.at(101))
      opponent.splitTime.reset();
    std::string upload;
    game.Server().traffic().Observe([&](const local_server::Exchange& exchange) {
      // Only a request that carries this one subject is kept; if the result were sent along with
      // others, upload would stay empty and the check for finalTime would fail.
      if (exchange.subjects == std::vector<std::string>{"updateTrackRace"}) upload = exchange.body;
    });
    Race(game, 101, 1);
    game.Expect("You win!");
    // The observer writes to the local upload, so it is removed before that goes out of scope.
    game.Server().traffic().Observe(nullptr);
    EXPECT_THAT(upload, testing::HasSubstr("finalTime"));
    EXPECT_THAT(upload, testing::Not(testing::HasSubstr("splitTime")));
  });
}

TEST_F(AfterRace, TheBarsShopButtonIsReportedAsTheWayOut) {
  Play([&](Session& game) {
    game.StartAsPlayer();
    Race(game, 101, 0);
    game.Tap("AfterLevelUI/TopPanel/Coins");
    game.Expect("ChestPack");
    // Gives the report time to reach the server's log.
    game.Wait(2);
    const auto reports = RemoteLog(game.Server(), "log_race_results");
    // ASSERT leaves the lambda when the count is wrong, so reports[0] is not read from an empty
    // list.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], testing::HasSubstr(R"("action":9)"));
  });
}

TEST_F(AfterRace, ATipToUpgradeLeadsToTheSkierInTheDeck) {
  Play([&](Session& game) {
    game.StartAsPlayer({.skills = {{SHARP_EDGES, 1}}});
    // Equips the owned skill by hand before the race, so that the tip to equip one no longer
    // applies and the one to upgrade takes its place. For this the race is started through the
    // menus and not by Race.
    game.Tap("GoSkiButton");
    game.Tap("PlayButton");
    game.Tap("PlayerView/Skill1");
    game.Tap("Equip");
    game.Tap("RaceButton");
    // The autopilot takes over only when the versus badge has left the screen.
    game.ExpectNot("VersusBadge");
    game.Autopilot(0);
    game.Expect("You lost");
    game.Expect("Upgrade*");
    game.Shot("after_race_upgrade_tip");
    game.Tap("TipContainer");
    game.Expect("ProfileDeck/Views");
    game.Shot("after_race_upgrade_tip_deck");
  });
}

TEST_F(AfterRace, AResultWhoseAnswerWasLostIsPaidOnceAfterRetry) {
  Play([&](Session& game) {
    const int user = game.StartAsPlayer({.coins = 10});
    game.AllowError("FAILED QUERY");
    // The server does its work and only the answer is cut short, so the client cannot read a
    // result that has already been counted.
    game.Server().traffic().Spoil("updateTrackRace", {.truncateAt = 10});
    Race(game, 101, 1);
    game.Tap("ConnectionPanel/Retry");
    game.Expect("You win!");
    EXPECT_FALSE(game.Sees("Not saved"));
    game.Tap("MedalReward/Continue");
    game.Expect("You won coins!");
    game.Tap("Collect");
    game.Expect("BottomButtons/Continue");

    const auto account = ReadPlayer(game.Server(), user);
    EXPECT_EQ(account.beatenTasks, (std::map<int, int>{{101, 1}}));
    EXPECT_EQ(Profile::Money, account.coins);
    // The first request and one repeat reached the server, yet the account above holds a single
    // win.
    EXPECT_EQ(game.Server().traffic().Count("updateTrackRace"), 2);
    Keep("coins", account.coins);
    Keep("experience", account.experience);
  });
  // The same race with nothing lost.
  settings.dataDir += "-clean";
  // A fresh account with the same 10 coins runs the same race undisturbed. Equal coins and
  // experience show that the retry neither paid twice nor left anything out; a second payment
  // would make the kept numbers higher.
  Play([&](Session& game) {
    const int user = game.StartAsPlayer({.coins = 10});
    Race(game, 101, 1);
    game.Tap("MedalReward/Continue");
    game.Expect("You won coins!");
    const auto account = ReadPlayer(game.Server(), user);
    EXPECT_EQ(account.coins, KeptNumber("coins"));
    EXPECT_EQ(account.experience, KeptNumber("experience"));
  });
}

// The server counts the race but its answer is lost, and the repeat is refused. The race may well be counted,
// so the game asks again instead of calling it lost, and the server answers as it did the first time.
TEST_F(AfterRace, AResultRefusedAfterALostAnswerIsAskedAgainAndPaidOnce) {
  Play([&](Session& game) {
    const int user = game.StartAsPlayer({.coins = 10});
    game.AllowError("FAILED QUERY");
    game.AllowError("The server is busy");
    // Faults for the same request are used up in the order they were queued: the first request is
    // counted but answered with 502, the second is refused, and the third is answered normally,
    // which makes the three counted below.
    game.Server().traffic().Spoil("updateTrackRace", {.status = 502, .afterWork = true});
    game.Server().traffic().Spoil("updateTrackRace", Fault::Error("The server is busy"));
    Race(game, 101, 1);
    game.Tap("ConnectionPanel/Retry");
    // The first repeat has to be refused and the panel to come back before the second tap.
    game.Wait(2);
    game.Tap("ConnectionPanel/Retry");
    game.Expect("MedalReward/Continue");
    EXPECT_FALSE(game.Sees("Not saved"));
    EXPECT_EQ(ReadPlayer(game.Server(), user).beatenTasks, (std::map<int, int>{{101, 1}}));
    EXPECT_EQ(game.Server().traffic().Count("updateTrackRace"), 3);
  });
}

/// Loses the answer to the result after the server has counted it, refuses every repeat, and answers the
/// connection panel each time, as a patient player would.
void RaceWithTheAnswerLostAndEveryRepeatRefused(Session& game, bool counted) {
  game.AllowError("FAILED QUERY");
  game.AllowError("The server is busy");
  local_server::Traffic& traffic = game.Server().traffic();
  // The flag decides whether the server counts the race before it answers 502. The client sees the
  // same failure either way, and only the server's account differs.
  traffic.Spoil("updateTrackRace", {.status = 502, .afterWork = counted});
  traffic.Spoil("updateTrackRace", Fault::Error("The server is busy"), 4);
  Race(game, 101, 1);
  // Four taps send the four repeats that the faults above refuse, which with the first request
  // makes five. After the last one the game stops asking the player and turns to the look-up, so
  // the two fours have to change together.
  for (int repeat = 0; repeat < 4; ++repeat) {
    game.Tap("ConnectionPanel/Retry");
    game.Wait(1);
  }
}

// The server counted the race, and neither a repeat nor anything else gave its answer: the game looks up the
// answer that the server kept for it, and pays what it says.
TEST_F(AfterRace, AResultWhoseRepeatsWereAllRefusedIsLookedUpAndPaidOnce) {
  Play([&](Session& game) {
    const int user = game.StartAsPlayer({.coins = 10});
    RaceWithTheAnswerLostAndEveryRepeatRefused(game, /*counted=*/true);
    // There is no panel left to answer here: the rewards appear from the look-up alone.
    game.Tap("MedalReward/Continue");
    game.Expect("You won coins!");
    EXPECT_FALSE(game.Sees("Not saved"));
    game.Tap("Collect");
    game.Expect("BottomButtons/Continue");
    const auto account = ReadPlayer(game.Server(), user);
    EXPECT_EQ(account.beatenTasks, (std::map<int, int>{{101, 1}}));
    EXPECT_EQ(Profile::Money, account.coins);
    EXPECT_EQ(game.Server().traffic().Count("updateTrackRace"), 5);
  });
}

// Neither the repeats nor the look-up are answered: the game cannot know, and says so. What the server
// counted is on the screens all the same, as after an answer: the balances, the activity chest that the race
// completed, the medal and the next rival.
TEST_F(AfterRace, AResultThatTheServerCannotConfirmIsNotCalledLost) {
  Play([&](Session& game) {
    const int user = game.StartAsPlayer({.coins = 10, .activityPoints = 2});
    // Has to be queued before the helper runs, since the look-up follows the last repeat at once.
    game.Server().traffic().Spoil("keptAnswer", Fault::Error("The server is busy"));
    RaceWithTheAnswerLostAndEveryRepeatRefused(game, /*counted=*/true);
    game.Expect("Not confirmed");
    game.Shot("after_race_not_confirmed");
    EXPECT_FALSE(game.Sees("Not saved"));
    const auto account = ReadPlayer(game.Server(), user);
    EXPECT_EQ(account.beatenTasks, (std::map<int, int>{{101, 1}}));
    EXPECT_EQ(Profile::Money, account.coins);
    EXPECT_EQ(Profile::Medals, 1);
    // The account began with two activity points, and the race completes the bar. The text is
    // compared with what the server holds afterwards, and the chest it earned takes one of the
    // four slots.
    EXPECT_EQ(game.TextOf("ActivityPointsText"), std::to_string(account.activityPoints));
    EXPECT_EQ(account.chests.size(), 1);
    EXPECT_EQ(game.TextOf("TopPanel/ChestsEquipped"), "1/4");
    game.Tap("ModalWindow/Continue");
    game.Expect("BottomButtons/Continue");
    game.Shot("after_race_after_not_confirmed");
    game.Tap("BottomButtons/Continue");
    // The track has moved on to its second rival, as the first is beaten; when the race was not
    // counted, the next test finds the first one still there.
    game.Expect("Sign/2. *");
    EXPECT_EQ(game.TextOf("MedalsCount"), "1 / 12");
    game.Shot("track_after_not_confirmed");
  });
}

// The server did not count it either: nothing of a win is shown for it.
TEST_F(AfterRace, AResultThatTheServerCannotConfirmAndDidNotCountShowsNoWin) {
  Play([&](Session& game) {
    game.StartAsPlayer({.coins = 10});
    game.Server().traffic().Spoil("keptAnswer", Fault::Error("The server is busy"));
    // The faults are the same as in the test before, except that the server did no work; the
    // client must therefore learn from the account, not from the race it has just seen won, that
    // there is no medal.
    RaceWithTheAnswerLostAndEveryRepeatRefused(game, /*counted=*/false);
    game.Expect("Not confirmed");
    EXPECT_EQ(Profile::Medals, 0);
    EXPECT_EQ(game.TextOf("ActivityPointsText"), "0");
    game.Tap("ModalWindow/Continue");
    game.Tap("BottomButtons/Continue");
    game.Expect("Sign/1. *");
    EXPECT_EQ(game.TextOf("MedalsCount"), "0 / 12");
  });
}

// The server did not count the race: it is lost, and the refusal reaches the server's error log once; the
// refusals that were asked again are warnings.
TEST_F(AfterRace, AResultThatTheServerDidNotCountIsLostAndLoggedOnce) {
  Play([&](Session& game) {
    const int user = game.StartAsPlayer({.coins = 10});
    // The look-up is left undisturbed here. It can say that the server has no such race, which is
    // why the message is that the result was not saved and not that it is unconfirmed.
    RaceWithTheAnswerLostAndEveryRepeatRefused(game, /*counted=*/false);
    game.Expect("Not saved");
    game.Wait(2);
    EXPECT_TRUE(ReadPlayer(game.Server(), user).beatenTasks.empty());
    // Comparing the whole list also proves that the four refusals left just one entry.
    EXPECT_EQ(RemoteLog(game.Server(), "__log_php_errors"),
              std::vector<std::string>{R"({"category":"app_error","message":"The server is busy"})"});
  });
}

TEST_F(AfterRace, ARefusedResultIsSaidToBeLostAndPaysNothing) {
  Play([&](Session& game) {
    game.StartAsPlayer();
    game.AllowError("");
    // The very first request is refused, with no lost answer before it. The server has plainly not
    // counted the race, so the refusal is final and no retry is offered.
    game.Server().traffic().Spoil("updateTrackRace", Fault::Error());
    Race(game, 101, 1);
    game.Expect("Not saved");
    game.Tap("ModalWindow/Continue");
    game.Tap("BottomButtons/Home");
    game.Expect("GoSkiButton");
    EXPECT_FALSE(DataHolder::completedTasks.contains(101));
  });
}

TEST_F(AfterRace, ARaceFasterThanItsTrackAllowsIsRefusedAndPaysNothing) {
  constexpr int POWDER_HOLLOW = 5, PILLOW_WOODS = 501, ITS_SKIER = 1852;
  Play([&](Session& game) {
    const int user = game.StartAsPlayer({.cards = {{ITS_SKIER, 1}}, .resorts = {POWDER_HOLLOW}});
    game.ExpectError("The time is shorter than the track allows");
    // Taken after the account is set up and before the race, as the state that the refusal must
    // leave untouched.
    const local_server::PlayerState before = ReadPlayer(game.Server(), user);
    game.StartRace(PILLOW_WOODS);
    // The skier exists only once the race has been started.
    const Ref<Skier> skier = autopilot::Autopilot::FindSkier();
    const auto& features = skier->track->Get<Course>()->Layout().features;
    // Looks the finish up by its kind in the course's own layout, so the test does not depend on
    // where this track ends. The result is used unchecked: the course must have a finish.
    const Vec2 finish = std::ranges::find(features, FeatureKind::Finish, &Feature::kind)->position;
    const float start = skier->Owner().position.y;
    // Downhill is towards smaller y. The autopilot hands back control once the skier is two units
    // below the start, when the run is truly under way.
    game.Autopilot(1, [&] { return skier->Owner().position.y < start - 2; });
    // A shortcut that no slope has.
    skier->Owner().position.x = finish.x;
    // Six units above the line, so that the skier still crosses it in the normal way and the race
    // ends with a time that is far too short.
    skier->Owner().position.y = finish.y + 6;
    game.Autopilot();
    game.Expect("Not saved");
    game.Shot("after_race_too_fast");
    game.Tap("ModalWindow/Continue");
    game.Tap("BottomButtons/Home");
    game.Expect("GoSkiButton");
    const local_server::PlayerState after = ReadPlayer(game.Server(), user);
    // Neither rank, experience nor coins may move, and the checks below make sure that the
    // impossible time is not stored as a best time either.
    EXPECT_EQ(std::tuple(after.level, after.experience, after.coins),
              std::tuple(before.level, before.experience, before.coins));
    EXPECT_TRUE(after.beatenTasks.empty());
    EXPECT_TRUE(after.bestTimes.empty());
  });
}

TEST_F(AfterRace, TheLevelUpOfferIsNotShownForACardThatTheProfileNoLongerHolds) {
  Play([&](Session& game) {
    game.StartAsPlayer();
    // Replaces the profile that StartAsPlayer filled with an empty one, which holds no card that
    // the offer could be for.
    DataHolder::currentUserPlayer = std::make_shared<Player>();
    const Ref<Object> window = game.Show("Offers/LevelUp");
    // Setting up the offer is asynchronous, so its result is awaited: false means that there is
    // nothing to offer, and the window must then be hidden too.
    EXPECT_FALSE(game.Await(window->Get<OfferAggressive>()->SetUpOffer({})));
    EXPECT_FALSE(window->IsActiveInHierarchy());
  });
}

}  // namespace
}  // namespace journeys
