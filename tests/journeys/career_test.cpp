// The loop of menu, race and reward, played by taps from one end to the other.

#include "career/career.h"

#include "engine/scene/scene.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/race/ghost/ghost_player.h"
#include "game/race/race_time.h"
#include "game/race_screens/ranking/ranking_api.h"
#include "game/race_screens/ranking/resort_info.h"
#include "journeys/support/journey.h"

namespace journeys {
namespace {

using namespace game;

// Plays the career through taps on the game's own buttons and checks the outcome on the screen, in
// Profile and DataHolder, or against the server's record. OpenFirstTrack leads from the menu to
// the pre-race screen and RaceTheGhost takes over there, so they are called in that order. Tests
// with two Play blocks launch the game twice; what the second launch finds has come through the
// data folder, the server or a value stored with Keep.
constexpr int FIRST_TRACK = 101;
constexpr int GOLD_SPRINTER = 302, ROCKET_START = 1011;

const std::map<int, int> EVERY_TASK{{101, 3}, {102, 3}, {103, 3}, {104, 3}};

class Career : public Journey {
 protected:
  /// From the pre-race screen to the finish line.
  static void RaceTheGhost(Session& game, float skill = 1) {
    game.Tap("RaceButton");
    game.Expect("VersusBadge");
    game.ExpectNot("VersusBadge");
    bool sawGhost = false;
    // The callback watches and returns false each time. It latches the flag, so one call that
    // finds a visible ghost is enough, even if the ghost is gone by the finish.
    game.Autopilot(skill, [&] {
      const auto ghost = Scenes::FindFirst<GhostPlayer>();
      sawGhost |= ghost && ghost->IsVisible();
      return false;
    });
    EXPECT_TRUE(sawGhost);
  }

  static void OpenFirstTrack(Session& game) {
    if (DataHolder::unlockedResorts.contains(2)) game.Tap("PreviousArrow");
    game.Tap("GoSkiButton");
    game.Expect("SelectedTrackName");
    game.Wait(1);
    // Sees looks once without waiting, hence the pause before it. One step to the left has to be
    // enough, as the next line insists on the first sign.
    if (!game.Sees("Sign/1. *")) game.Tap("LeftArrow");
    game.Expect("Sign/1. *");
    game.Tap("PlayButton");
  }

  static void DealChest(Session& game) {
    game.Expect("Tap to open!");
    game.Wait(1);
    do {
      game.Tap("Chest");
      game.Wait(1.5f);
    } while (!game.Sees("Summary"));
    game.Expect("Tap to continue");
    game.Wait(1);
    game.Tap("Chest");
  }

  /// Leaves the server's folder alone, so that the next launch is another player's on the same server.
  void ChangeDevice() const {
    // Called between two Play blocks: the client's files go, while the accounts and times on the
    // server stay for the next player.
    for (const auto& entry : std::filesystem::directory_iterator(settings.dataDir)) {
      if (entry.path().filename() != "server") std::filesystem::remove_all(entry);
    }
  }
};

TEST_F(Career, AWonChestIsOpenedOnTheWayBackAndTheLoadoutOutlastsARelaunch) {
  Play([&](Session& game) {
    // One task of the first track is already beaten, so a win here makes two medals, which the
    // second launch reads before it races.
    const int user = game.StartAsPlayer({.level = 3,
                                         .cards = {{GOLD_SPRINTER, 1}},
                                         .skills = {{ROCKET_START, 1}},
                                         .beatenTasks = {{101, 1}}});
    OpenFirstTrack(game);
    game.Tap("ChangeSkier");
    game.Tap("SpeedTab");
    game.Wait(0.3f);
    game.Tap("GoldSkier");
    game.Tap("SelectButton");
    game.Tap("PlayerView/Skill1");
    game.Tap("Equip");
    RaceTheGhost(game);

    game.Tap("MedalReward/Continue");
    game.Expect("You won coins!");
    game.Tap("Collect");
    game.Tap("Collect");
    DealChest(game);
    game.Expect("PlayButton");
    game.Shot("track_after_chest");

    const auto account = ReadPlayer(game.Server(), user);
    EXPECT_EQ(std::pair(Profile::Money, Profile::Gems), std::pair(account.coins, account.gems));
    for (const auto& [id, copies] : account.cards) EXPECT_EQ(Profile::FindCard(id).value().amount, copies);
  });
  Play([&](Session& game) {
    game.AwaitMenu();
    EXPECT_EQ(Profile::Medals, 2);
    game.Tap("CommunityWindow/Close");
    OpenFirstTrack(game);
    RaceTheGhost(game);
    EXPECT_EQ(DataHolder::currentUserPlayer->id_card, GOLD_SPRINTER);
    EXPECT_EQ(DataHolder::currentUserPlayer->id_skill_1, ROCKET_START);
  });
}

TEST_F(Career, TheSixthMedalOpensTheNextResortForRacing) {
  Play([&](Session& game) {
    // Three and two beaten tasks make five medals, and the first track, still untouched, brings
    // the sixth.
    game.StartAsPlayer({.level = 3, .beatenTasks = {{102, 3}, {103, 2}}});
    OpenFirstTrack(game);
    RaceTheGhost(game);
    game.Expect("New resort open!");
    game.Tap("MedalReward/Continue");
    game.Tap("Collect");
    game.Tap("BottomButtons/Continue");

    // No arrow is tapped here: the menu has to stand on the new resort by itself for the race to
    // be on track 201.
    game.Tap("GoSkiButton");
    game.Tap("PlayButton");
    RaceTheGhost(game);
    game.Expect("You win!");
    EXPECT_EQ(DataHolder::currentUserPlayer->id_track, 201);
  });
}

TEST_F(Career, APlayerClimbsTheCupPastRivalsAndIsRacedByTheNextAccount) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3, .beatenTasks = EVERY_TASK, .bestTimes = {{FIRST_TRACK, "00:02:00.00"}}});
    OpenFirstTrack(game);
    // The place is not positive until the ranking has arrived, so placeBefore must not be read
    // earlier.
    game.WaitUntil([] { return TrackInfo::GetPlayerPosition(FIRST_TRACK) > 0; }, "the ranking");
    const int placeBefore = TrackInfo::GetPlayerPosition(FIRST_TRACK);
    RaceTheGhost(game);
    EXPECT_TRUE(std::dynamic_pointer_cast<MultiplayerOpponent>(DataHolder::currentOpponentPlayer));
    game.Expect("You win!");
    game.Tap("BottomButtons/Continue");
    game.Tap("CupButton");
    game.Tap("OwnRow");
    const int place = std::stoi(game.TextOf("PlayerPosition"));
    EXPECT_LT(place, placeBefore);
    Keep("time", DataHolder::currentUserPlayer->finalTime);
  });
  ChangeDevice();
  Play([&](Session& game) {
    // A hundredth of a second slower, which makes the first player the one to beat.
    const std::string closeBehind = RaceTime::Server(RaceTime::Parse(Kept("time")).value() + 0.011);
    game.StartAsPlayer({.level = 3, .beatenTasks = EVERY_TASK, .bestTimes = {{FIRST_TRACK, closeBehind}}});
    OpenFirstTrack(game);
    RaceTheGhost(game, 0);
    EXPECT_EQ(DataHolder::currentOpponentPlayer->name, "Tester");
    EXPECT_EQ(DataHolder::currentOpponentPlayer->finalTime, Kept("time"));
    game.Expect("You lost");
  });
}

// The pace that the tables promise a player who never pays, raced honestly by the autopilot.
TEST_F(Career, ANewPlayerReachesTheLastResortOfBothModesWithoutPaying) {
  // Stands for a race that did not happen. It lies above the limits below, so a missing level,
  // upgrade or resort fails its check instead of passing as zero.
  constexpr int NEVER = 999;
  const auto raceOf = [](const std::map<int, int>& races, int key) {
    return races.contains(key) ? races.at(key) : NEVER;
  };
  Play([&](Session& game) {
    const career::Progress progress =
        career::PlayCareer(game, game.StartAsPlayer(), career::USUAL_SKILL, /*log=*/nullptr);
    EXPECT_TRUE(progress.finished) << "after " << progress.races << " races";
    EXPECT_LE(progress.firstUpgrade.value_or(NEVER), 2);
    EXPECT_LE(raceOf(progress.levels, 2), 10);
    EXPECT_LE(raceOf(progress.levels, 3), 16);
    int secondResort = NEVER;
    // Takes the earliest race among the resorts: 14 and 9 give 9, and an empty map leaves 999 and
    // fails.
    for (const auto& [resort, race] : progress.resorts) secondResort = std::min(secondResort, race);
    EXPECT_LE(secondResort, 12);
    EXPECT_EQ(progress.tracksWithoutCard, 0);
  });
}

TEST_F(Career, ARestartAtAnyMomentOfAnUpgradeSendsNoRequestWithoutAPlayer) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 4, .coins = 50'000, .cards = {{52, 500}}});
    for (const float delay : {0.f, 0.05f, 0.1f, 0.2f}) {
      game.Tap("DeckTab");
      game.Tap("Skiers/Card#1");
      game.Tap("UpgradeButton");
      game.Wait(delay);
      game.Minimise(400);
      // The old menu has to be gone first, or AwaitMenu could be content with it and the next
      // round would tap into a restart.
      game.ExpectNot("DeckTab");
      game.AwaitMenu();
    }
  });
}

}  // namespace
}  // namespace journeys
