// The main journeys against a server that drops, delays, cuts short or refuses requests at random.
// QUORVANE_FAULT_SEED picks another draw of faults, and QUORVANE_FAULT_PERCENT how many requests get one.

#include "engine/core/strings.h"
#include "game/core/profile/profile.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "journeys/support/journey.h"
#include "local_server/core/context.h"

namespace journeys {
namespace {

using namespace game;

constexpr const char* PANEL_RETRY = "ConnectionPanel/Retry";
/// On the splash screen, when start-up was refused.
constexpr const char* START_AGAIN = "Failure/Retry";
/// What closes the word that an action did not go through, or could not be confirmed.
constexpr const char* UNDERSTOOD = "ModalWindow/OK";
/// A race stands still in its pause menu while the panel is up, and goes on from there once it is answered.
constexpr const char* RACE_GOES_ON = "PauseMenuUI/Continue";
constexpr int DEFAULT_SEED = 1;
constexpr int DEFAULT_PERCENT = 20;
/// In a row, for one step. Each costs the step's wait for its target.
constexpr int MOST_OUTAGES = 12;
constexpr int STARTER = 52;
constexpr int STARTING_GEMS = 300;
/// What the pack "A few gems" holds.
constexpr int GEMS_PER_PACK = 80;
constexpr int MOST_AFTER_RACE_SCREENS = 12;
constexpr int MOST_RACES = 4;
constexpr int BAD_GATEWAY = 502;
constexpr int MOST_CHEST_TAPS = 40;
/// In the game's seconds, for a tap on what may be covered.
constexpr float SHORT_TIMEOUT = 2;

/// What the server has counted and paid for a player.
struct Ledger {
  int races = 0;
  int level = 0;
  int experience = 0;
  int coins = 0;
  int gems = 0;
  /// Given, whether in a slot or at once.
  int chests = 0;
  /// Quests and season rewards collected.
  int claims = 0;

  std::string Text() const {
    return fmt::format("races {}, level {}, experience {}, coins {}, gems {}, chests {}, claims {}", races,
                       level, experience, coins, gems, chests, claims);
  }
};

Ledger ReadLedger(local_server::LocalServer& server, int user) {
  const auto player = ReadPlayer(server, user);
  Ledger ledger{
      .level = player.level, .experience = player.experience, .coins = player.coins, .gems = player.gems};
  server.Transact(user, [&](local_server::Account& account) {
    ledger.races = account.db.Value("SELECT races FROM activity WHERE id_user = ?", user).value_or(0);
    ledger.chests = *account.db.Value(
        "SELECT (SELECT COUNT(*) FROM slot_chests WHERE id_user = ?1) + "
        "(SELECT COUNT(*) FROM granted_chests WHERE id_user = ?1)",
        user);
    ledger.claims = *account.db.Value(
        "SELECT (SELECT COUNT(*) FROM quests WHERE id_user = ?1 AND closed) + "
        "(SELECT COUNT(*) FROM season_rewards WHERE id_user = ?1 AND collected_at IS NOT NULL)",
        user);
  });
  return ledger;
}

int NumberFromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (!text) return fallback;
  if (const auto number = engine::ParseNumber<int>(text)) return *number;
  throw std::invalid_argument(fmt::format("{} must be a whole number", name));
}

class FaultyServer : public Journey {
 protected:
  /// Plays the story first on a device of its own against a server with no faults, then on this one with
  /// them, and expects the server to have counted and paid the same.
  void PlayCleanAndFaulty(const std::function<void(Session& game)>& story) {
    const std::filesystem::path ownFolder = settings.dataDir;
    const engine::WallClock::TimePoint start = now;
    settings.dataDir += "-clean";
    Play(story);
    ExpectMirrorOfServerInTheNextLaunch();
    const std::string clean = Kept("ledger");

    settings.dataDir = ownFolder;
    now = start;
    faulty = true;
    Play(story);
    ExpectMirrorOfServerInTheNextLaunch();
    EXPECT_EQ(Kept("ledger"), clean);
  }

  /// Spoils the requests from now on, in the run with faults. What the game logs about them is expected.
  void Unsettle(Session& game) const {
    if (!faulty) return;
    game.AllowError("FAILED QUERY");
    game.AllowError("DownloadTextureFromUrl");
    game.AllowError("The server is busy");
    game.AllowError("The server gave no");
    game.AllowError("Failed to load user data");
    game.AllowError("Failed to load player data");
    game.AllowError("ownloading bundle");
    // What the catalogue of bundles logs when it cannot be had, at start-up or later.
    game.AllowError("Getting bundleinfo.php returned");
    game.AllowError("Getting the bundle manifest failed");
    game.AllowError("The manifest bundle holds no manifest");
    game.AllowError("The bundle manifest is not available");
    // A purchase whose verification gets no verdict stays with the store, to be delivered later.
    game.AllowError("Purchase is not valid, backend verification failed");
    game.AllowError("physics settings");
    game.AllowError("could not be fetched");
    game.AllowError("not in the index");
    // The first answer to each of these is lost after the server did the work, as it is behind a proxy that
    // gave up waiting.
    for (const char* work : {"updateTrackRace", "updateTutorial", "updateItem", "premium_buy"})
      game.Server().traffic().Spoil(work, {.status = BAD_GATEWAY, .afterWork = true});
    game.Server().traffic().SpoilAtRandom(NumberFromEnvironment("QUORVANE_FAULT_SEED", DEFAULT_SEED),
                                          NumberFromEnvironment("QUORVANE_FAULT_PERCENT", DEFAULT_PERCENT));
  }

  /// Plays `step` again after each outage, answering the connection panel as a patient player would. A step
  /// fails only before it has acted: a tap waits for its target to take the press. A step that may simply
  /// come to nothing, as a tap whose request failed, is `repeatable`: a player would try it again.
  static void Persist(Session& game, const std::function<void()>& step, bool repeatable = false) {
    for (int failures = 0;; ++failures) {
      try {
        return step();
      } catch (const driver::Failure&) {
        if (failures == MOST_OUTAGES || !(repeatable || game.Sees(PANEL_RETRY) || game.Sees(START_AGAIN) ||
                                          game.Sees(UNDERSTOOD) || game.Sees(RACE_GOES_ON)))
          throw;
      }
      AnswerThePanel(game);
    }
  }

  /// Asks again, where the game offers it, and then goes on with a race that stood still. The panel may also
  /// close by itself, when a silent retry gets through.
  static void AnswerThePanel(Session& game) {
    for (const char* retry : {PANEL_RETRY, START_AGAIN, UNDERSTOOD, RACE_GOES_ON}) {
      if (!game.Sees(retry) || (retry == RACE_GOES_ON && game.Sees(PANEL_RETRY))) continue;
      try {
        game.Tap(retry);
      } catch (const driver::Failure&) {
        if (game.Sees(retry)) throw;
      }
    }
  }

  static void Tap(Session& game, const std::string& target) {
    Persist(game, [&] { game.Tap(target); });
  }

  static void Expect(Session& game, const std::string& target) {
    Persist(game, [&] { game.Expect(target); });
  }

  /// Waits for the tutorial's finger, and taps the target. After a refused request the tutorial may point
  /// nowhere until its next step, and a player would tap what is in sight.
  static void FollowHand(Session& game, const std::string& target) {
    try {
      Expect(game, "TutorialMask/Finger");
    } catch (const driver::Failure&) {
      if (!game.Sees(target)) throw;
    }
    Tap(game, target);
    game.Wait(0.1f);
  }

  /// Opens the chest on the screen and taps until it has dealt everything.
  static void DealChest(Session& game) {
    Expect(game, "Tap to open!");
    for (int taps = 0; taps < MOST_CHEST_TAPS && game.Sees("Screens/Chest"); ++taps) {
      AnswerThePanel(game);
      game.TapAt({0, 0});
      game.Wait(1);
    }
  }

  /// Taps through whatever follows a race until the menu is back: the frontmost of its panels first. Returns
  /// whether the result was saved; where the game could not confirm it, the server's count of races since
  /// `racesBefore` says.
  static bool LeaveAfterRace(Session& game, int racesBefore) {
    bool saved = true;
    const float usualTimeout = std::exchange(game.timeout, SHORT_TIMEOUT);
    for (int screens = 0; screens < MOST_AFTER_RACE_SCREENS && !game.Sees("GoSkiButton"); ++screens) {
      game.Wait(2);
      AnswerThePanel(game);
      if (game.Sees("Not saved")) saved = false;
      if (game.Sees("Not confirmed")) saved = ReadLedger(game.Server(), Profile::Id).races > racesBefore;
      // An earned chest is opened on the way.
      if (game.Sees("Screens/Chest")) DealChest(game);
      for (const char* button : {"ModalWindow/Continue", "ContinueButton", "RankUpPanel/Continue", "Collect",
                                 "BottomButtons/Home", "Footer/HomeButton"}) {
        try {
          if (game.Sees(button)) {
            game.Tap(button);
            break;
          }
        } catch (const driver::Failure&) {
          // Covered by a panel in front of it.
        }
      }
    }
    game.timeout = usualTimeout;
    Expect(game, "GoSkiButton");
    return saved;
  }

  /// The faults end, and what they spoiled is answered.
  void Mend(Session& game) const {
    if (!faulty) return;
    EXPECT_GT(game.Server().traffic().RandomFaults(), 0);
    game.Server().traffic().Mend();
    while (game.Sees(PANEL_RETRY)) AnswerThePanel(game);
    game.Wait(5);
  }

  /// A reload that was refused leaves the mirror as it was until the next, so the comparison is made in the
  /// next launch, which also delivers a purchase whose verdict was lost.
  void ExpectMirrorOfServerInTheNextLaunch() {
    Play([this](Session& game) {
      game.AwaitMenu();
      game.Wait(5);
      const auto player = ReadPlayer(game.Server(), Profile::Id);
      EXPECT_EQ(Profile::Money, player.coins);
      EXPECT_EQ(Profile::Gems, player.gems);
      EXPECT_EQ(Profile::Level, player.level);
      EXPECT_EQ(Profile::Experience, player.experience);
      for (const auto& [id, copies] : player.cards) {
        EXPECT_EQ(Profile::FindCard(id).value_or(CardData{}).amount, copies) << "card " << id;
      }
      for (const auto& [id, copies] : player.skills) {
        EXPECT_EQ(Profile::FindSkill(id).value_or(SkillData{}).amount, copies) << "skill " << id;
      }
      Keep("gems", player.gems);
      Keep("ledger", ReadLedger(game.Server(), Profile::Id).Text());
    });
  }

  bool faulty = false;
};

TEST_F(FaultyServer, ANewPlayerIsLedThroughTheWholeTutorial) {
  PlayCleanAndFaulty([&](Session& game) {
    Unsettle(game);
    Tap(game, "FirstButton");
    Tap(game, "Form/Name");
    game.Type("Rookie");
    // A refused registration leaves the form as it was. One whose answer came after the panel's Retry has led
    // on to the first race.
    Persist(
        game,
        [&] {
          if (game.Sees("Carve your turns")) return;
          if (!game.Sees("Consent/Accept")) game.Tap("RegisterButton");
          game.Tap("Consent/Accept");
        },
        /*repeatable=*/true);

    Expect(game, "Carve your turns");
    Tap(game, "Next");
    Tap(game, "Let's ski!");
    Persist(game, [&] { game.Autopilot(); });
    Tap(game, "Next track");
    Persist(game, [&] {
      game.WaitUntil([] { return TutorialReached(TutorialState::CLICKONCHEST); }, "the second race");
    });
    Persist(game, [&] { game.Autopilot(); });

    FollowHand(game, "Slot1");
    Persist(
        game,
        [&] {
          if (!game.Sees("StartUnlockButton")) game.Tap("Slot1");
          game.Tap("StartUnlockButton");
        },
        /*repeatable=*/true);
    FollowHand(game, "Slot1");
    DealChest(game);
    FollowHand(game, "DeckTab");
    FollowHand(game, "Skiers/Card#1");
    FollowHand(game, "UpgradeButton");
    FollowHand(game, "UpgradeDialog/Close");
    FollowHand(game, "HomeTab");
    FollowHand(game, "GoSkiButton");
    Expect(game, "PlayButton");
    Persist(game, [&] {
      game.WaitUntil([&] { return ReadPlayer(game.Server(), Profile::Id).tutorialStep == 13; },
                     "the tutorial's end on the server");
    });
    Mend(game);
  });
}

TEST_F(FaultyServer, APlayerRacesOpensAChestUpgradesAndBuys) {
  PlayCleanAndFaulty([&](Session& game) {
    game.StartAsPlayer({.level = 4,
                        .coins = 3000,
                        .gems = STARTING_GEMS,
                        .cards = {{STARTER, 60}},
                        .chests = {{.tier = 1, .secondsLeft = 0}}});
    Unsettle(game);

    // A result that the server refused is lost, and a player races again.
    for (int races = 1; races < MOST_RACES; ++races) {
      const int racesBefore = ReadLedger(game.Server(), Profile::Id).races;
      Tap(game, "GoSkiButton");
      Tap(game, "PlayButton");
      Persist(
          game,
          [&] {
            if (game.Sees("RaceButton")) game.Tap("RaceButton");
            game.Autopilot();
          },
          /*repeatable=*/true);
      if (LeaveAfterRace(game, racesBefore)) break;
    }

    Tap(game, "Slot1");
    DealChest(game);
    Expect(game, "GoSkiButton");

    Tap(game, "DeckTab");
    Tap(game, "Skiers/Card#1");
    Tap(game, "UpgradeButton");
    game.Wait(2);
    Tap(game, "UpgradeDialog/Close");

    Tap(game, "ShopTab");
    Expect(game, "Daily deals");
    Tap(game, "A few gems");
    Tap(game, "SimulatedStore/Buy");
    game.Wait(5);
    Tap(game, "HomeTab");
    Mend(game);
  });
  // The one pack, paid for once, and nothing else that costs or brings gems.
  EXPECT_EQ(KeptNumber("gems"), STARTING_GEMS + GEMS_PER_PACK);
}

}  // namespace
}  // namespace journeys
