#include <mutex>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "game/collection/chests/cooldown_chest.h"
#include "game/collection/chests/slots/cooldown_chest_modal.h"
#include "game/collection/upgrades/upgrade_dialog.h"
#include "game/core/profile/profile.h"
#include "game/server/server_api.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "game/ui/audio/audio_manager.h"
#include "journeys/support/journey.h"
#include "local_server/core/context.h"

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

  /// `beforeTheSecond` arranges the server before the race whose result earns the first chest.
  static void SkiBothTutorialRaces(Session& game, const std::function<void()>& beforeTheSecond = [] {}) {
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
    beforeTheSecond();
    game.Autopilot();
  }

  static void OpenTheFirstChest(Session& game) {
    game.Expect("TutorialMask/Finger");
    game.Shot("tutorial_chest");
    FollowHand(game, "Slot1");
    FollowHand(game, "StartUnlockButton");
    FollowHand(game, "Slot1");
    game.Expect("Tap to open!");
    for (int taps = 0; taps < 30 && game.Sees("Screens/Chest"); ++taps) {
      game.TapAt({0, 0});
      game.Wait(1);
    }
  }

  static void UpgradeTheSkier(Session& game) {
    FollowHand(game, "DeckTab");
    FollowHand(game, "Skiers/Card#1");
    game.Expect("TutorialMask/Finger");
    game.Shot("tutorial_upgrade");
    FollowHand(game, "UpgradeButton");
    FollowHand(game, "UpgradeDialog/Close");
  }

  /// Waits for the tutorial to point at something, and taps the target, which only the mask's hole lets
  /// through.
  static void FollowHand(Session& game, const std::string& target) {
    game.Expect("TutorialMask/Finger");
    game.Tap(target);
    game.Wait(0.1f);
  }

  static void GoSkiing(Session& game) {
    FollowHand(game, "GoSkiButton");
    game.Expect("PlayButton");
    game.WaitUntil([&] { return StepOnServer(game) == 13; }, "the tutorial's end on the server");
  }

  /// The menu after the tutorial: bars that agree with the server, and settings that take effect.
  static void LookAroundTheMenu(Session& game) {
    game.Tap("HomeButton");
    const local_server::PlayerState player = ReadPlayer(game.Server(), Profile::Id);
    EXPECT_EQ(Profile::Money, player.coins);
    EXPECT_EQ(game.TextOf("TopPanel/Gems"), std::to_string(player.gems));
    game.Tap("SettingsButton");
    game.Tap("MusicToggle");
    EXPECT_FALSE(AudioManager::Instance()->musicAS->IsPlaying());
    game.Shot("tutorial_settings");
    game.Tap("Settings/Close");
    game.Expect("GoSkiButton");
  }

  /// Taps a button of a dialog that has only just opened, before it is in sight.
  static void TapAtOnce(const Object& dialog, const std::string& button) {
    dialog.Find(button)->Get<Button>()->Click();
  }

  static int StepOnServer(Session& game) { return ReadPlayer(game.Server(), Profile::Id).tutorialStep; }

  /// The answer to the question about the player's data, as the server keeps it: nothing until it is given.
  static std::optional<int> ConsentOnServer(Session& game) {
    std::optional<int> consent;
    game.Server().Transact(Profile::Id, [&](local_server::Account& account) {
      consent = account.db.Value("SELECT consent FROM users WHERE id = ?", Profile::Id);
    });
    return consent;
  }

  /// Plays until `done`, and tells whether the home screen was in sight on the way.
  static bool SeesHomeUntil(Session& game, const std::function<bool()>& done, const std::string& what) {
    bool home = false;
    game.WaitUntil(
        [&] {
          home = home || game.Sees("GoSkiButton");
          return done();
        },
        what);
    return home;
  }

  static int RacesOnServer(Session& game) {
    int races = 0;
    game.Server().Transact(Profile::Id, [&](local_server::Account& account) {
      races = account.db.Value("SELECT races FROM activity WHERE id_user = ?", Profile::Id).value_or(0);
    });
    return races;
  }

  /// Plays until the requests that the home screen makes when it opens, its reload of the slots among them,
  /// have been answered: a fault for the chests arranged after that meets the request of the player's tap.
  static void AwaitTheHomesReads(Session& game) {
    game.WaitUntil([] { return ServerApi::RunningRequests() == 0; }, "the home screen's reads");
  }

  /// The server answers the next request of `operation` with an error, which the player gets past with Retry.
  static void RefuseOnce(Session& game, const std::string& operation) {
    game.Server().traffic().Spoil(operation, local_server::Fault::Error("Avalanche"));
  }
};

TEST_F(FirstMinutes, ANewPlayerIsLedThroughTheWholeTutorial) {
  Play([&](Session& game) {
    Register(game);
    SkiBothTutorialRaces(game);
    OpenTheFirstChest(game);
    UpgradeTheSkier(game);
    game.Expect("TutorialMask/Finger");
    game.Shot("tutorial_home");
    FollowHand(game, "HomeTab");
    GoSkiing(game);
    LookAroundTheMenu(game);
  });
}

// The game is killed while it asks about the player's data, once the account exists. The next start asks the
// same question before anything else, and goes from the answer straight to the tutorial's race; the answer is
// kept, so the start after that asks no more.
TEST_F(FirstMinutes, AKillWhileTheGameAsksAboutTheDataIsFollowedByTheSameQuestion) {
  PlayAndKill([&](Session& game) {
    game.Tap("FirstButton");
    game.Tap("Form/Name");
    game.Type("Rookie");
    game.Tap("RegisterButton");
    game.Expect("Consent/Refuse");
  });
  Play([&](Session& game) {
    EXPECT_FALSE(SeesHomeUntil(game, [&] { return game.Sees("Consent/Refuse"); }, "the question"));
    EXPECT_EQ(ConsentOnServer(game), std::nullopt);
    game.Shot("consent_again");
    game.Tap("Consent/Refuse");
    EXPECT_FALSE(SeesHomeUntil(game, [&] { return game.Sees("Carve your turns"); }, "the tutorial's race"));
    EXPECT_EQ(ConsentOnServer(game), 0);
  });
  Play([&](Session& game) {
    game.Expect("Carve your turns");
    EXPECT_FALSE(game.Sees("Consent/Refuse"));
  });
}

// An answer about the player's data that the server refuses is asked again, said not to have been kept, and
// asked for at the next start. There it goes out before the start-up's reads that wait for their turn, so
// that a game closed soon after it keeps it.
TEST_F(FirstMinutes, ARefusedAnswerAboutTheDataIsSaidNotToBeKeptAndTheNextGoesFirst) {
  Play([&](Session& game) {
    game.AllowError("Avalanche");
    game.Tap("FirstButton");
    game.Tap("Form/Name");
    game.Type("Rookie");
    game.Tap("RegisterButton");
    game.Server().traffic().Spoil("set_gdpr", local_server::Fault::Error("Avalanche"), 4);
    game.Tap("Consent/Accept");
    for (int retry = 0; retry < 3; ++retry) game.Tap("ConnectionPanel/Retry");
    game.Expect("The server did not keep your answer*");
    game.Shot("consent_not_kept");
    game.Tap("ModalWindow/OK");
    EXPECT_EQ(ConsentOnServer(game), std::nullopt);
  });
  Play([&](Session& game) {
    std::mutex mutex;
    std::vector<std::string> sent;
    // The operations, in the order in which they arrive; downloads take no turn.
    game.Server().traffic().Observe([&](const local_server::Exchange& exchange) {
      const std::scoped_lock lock(mutex);
      if (exchange.path == "/graphql")
        sent.insert(sent.end(), exchange.subjects.begin(), exchange.subjects.end());
    });
    const auto count = [&] {
      const std::scoped_lock lock(mutex);
      return sent.size();
    };
    game.Expect("Consent/Accept");
    const size_t before = count();
    game.Tap("Consent/Accept");
    game.WaitUntil(
        [&] {
          const std::scoped_lock lock(mutex);
          return std::ranges::count(sent, "set_gdpr") > 0;
        },
        "the answer to be sent");
    {
      const std::scoped_lock lock(mutex);
      // Only a request that had taken its turn already may go before it.
      const auto answer = std::ranges::find(sent, "set_gdpr") - sent.begin();
      EXPECT_LE(answer - static_cast<std::ptrdiff_t>(before), 1) << fmt::format("{}", fmt::join(sent, " "));
    }
    game.Server().traffic().Observe(nullptr);
    game.Expect("Carve your turns");
    EXPECT_EQ(ConsentOnServer(game), 1);
  });
}

// The game is killed during the tutorial's first race. The next start goes from the loading screen straight
// to that race: the menu's tabs are neither in sight nor to be tapped while it loads.
TEST_F(FirstMinutes, ALaterStartAtTheTutorialsFirstRaceGoesStraightToIt) {
  PlayAndKill([&](Session& game) {
    Register(game);
    game.Expect("Carve your turns");
  });
  Play([&](Session& game) {
    bool tabs = false;
    game.WaitUntil(
        [&] {
          tabs = tabs || game.Sees("HomeTab") || game.Sees("DeckTab") || game.Sees("GoSkiButton");
          return game.Sees("Carve your turns");
        },
        "the tutorial's race");
    EXPECT_FALSE(tabs) << "the menu stood in sight before the race";
    game.Shot("first_race_again");
    SkiBothTutorialRaces(game);
    game.Expect("Slot1");
  });
}

// The server is busy when the tutorial's step is read at a later start. The game asks again, and leads the
// player on from the step that the server holds, where it must not take the refusal for the tutorial's end.
TEST_F(FirstMinutes, ARefusedReadOfTheTutorialsStepIsAskedAgainAndTheTutorialGoesOn) {
  Play([&](Session& game) {
    game.StartAsPlayer({.tutorialStep = static_cast<int>(TutorialState::SECONDMAPSTART)});
    game.Expect("Carve your turns");
  });
  Play([&](Session& game) {
    game.Server().traffic().Spoil("userTutorial", local_server::Fault::Error("The server is busy"));
    game.Expect("Server busy");
    game.Shot("tutorial_read_refused");
    game.Tap("ConnectionPanel/Retry");
    game.Expect("Carve your turns");
  });
}

TEST_F(FirstMinutes, TheNamesErrorStandsOverTheFormSoThatATapOnTheFieldStillTypesIntoIt) {
  Play([&](Session& game) {
    game.Tap("FirstButton");
    const Ref<Object> field = game.Expect("Form/Name");
    game.Wait(1);
    const engine::Rect before = field->WorldRect();
    game.Tap("RegisterButton");
    game.Expect("NameError/Label");
    game.Wait(0.2f);
    EXPECT_EQ(field->WorldRect(), before) << "the field moved while its error shows";
    game.TapAt(before.Center());
    game.Type("R");
    EXPECT_EQ(field->Get<TextField>()->text, "R");
  });
}

TEST_F(FirstMinutes, TheTutorialCanBeFinishedAfterQuittingAtEveryStep) {
  Play([&](Session& game) {
    Register(game);
    game.Expect("Carve your turns");
  });
  Play([&](Session& game) {
    SkiBothTutorialRaces(game);
    game.Expect("Slot1");
  });

  // Each launch gets one step further than the one before it in the same sequence.
  const std::vector<std::vector<std::string>> launches{
      {"Slot1"},   {"Slot1", "StartUnlockButton"}, {"Slot1"},
      {"DeckTab"}, {"DeckTab", "Skiers/Card#1"},   {"DeckTab", "Skiers/Card#1", "UpgradeButton"},
  };
  for (const auto& taps : launches) {
    Play([&](Session& game) {
      game.AwaitMenu();
      for (const std::string& target : taps) FollowHand(game, target);
      // The tap's request queues behind those of the menu, which has only just opened.
      game.Wait(5);
    });
    Skip(std::chrono::minutes(1));
  }
  Play([&](Session& game) {
    game.AwaitMenu();
    GoSkiing(game);
  });
}

TEST_F(FirstMinutes, ARefusedRequestIsAskedAgainAndTheTutorialGoesOn) {
  Play([&](Session& game) {
    game.ExpectError("Avalanche");
    Register(game);
    // The chest race's result, and then the slots that it has filled.
    SkiBothTutorialRaces(game, [&] {
      RefuseOnce(game, "updateTrackRace");
      RefuseOnce(game, "chests");
    });
    game.Tap("ConnectionPanel/Retry");
    game.Tap("ConnectionPanel/Retry");
    FollowHand(game, "Slot1");
    FollowHand(game, "StartUnlockButton");
    game.WaitUntil(
        [] { return Profile::EquippedChests.front()->status == CooldownChestStatus::OPENED_CHEST; },
        "the unlocked chest");
    // The chest's contents.
    RefuseOnce(game, "chests");
    FollowHand(game, "Slot1");
    game.Tap("ConnectionPanel/Retry");
    game.Expect("Tap to open!");
    for (int taps = 0; taps < 30 && game.Sees("Screens/Chest"); ++taps) {
      game.TapAt({0, 0});
      game.Wait(1);
    }
    UpgradeTheSkier(game);
    FollowHand(game, "HomeTab");
    game.Wait(2);
    // The last step, which no later one would make up for.
    RefuseOnce(game, "updateTutorial");
    FollowHand(game, "GoSkiButton");
    game.Tap("ConnectionPanel/Retry");
    game.WaitUntil([&] { return StepOnServer(game) == 13; }, "the tutorial's end on the server");
  });
}

// The chest race's answer is lost after the server has counted it, and the repeat is refused. The result that
// the game then sends again is still the one race.
TEST_F(FirstMinutes, AChestRaceSentAgainAfterItsAnswerWasLostIsCountedOnce) {
  Play([&](Session& game) {
    // The refusal is asked again, and so is only a warning.
    game.ExpectError("FAILED QUERY");
    Register(game);
    SkiBothTutorialRaces(game, [&] {
      game.Server().traffic().Spoil("updateTrackRace", {.status = 502, .afterWork = true});
      game.Server().traffic().Spoil("updateTrackRace", local_server::Fault::Error("The server is busy"));
    });
    // Once for the lost answer, and once for the refusal, which keeps the panel up.
    game.Tap("ConnectionPanel/Retry");
    game.Wait(2);
    game.Tap("ConnectionPanel/Retry");
    game.Expect("TutorialMask/Finger");
    EXPECT_EQ(RacesOnServer(game), 1);
  });
}

TEST_F(FirstMinutes, TheChestRaceCannotBeLeftAndHomeWithoutItsChestStillLeadsOn) {
  Play([&](Session& game) {
    game.ExpectError("Avalanche");
    Register(game);
    SkiBothTutorialRaces(game, [&] {
      game.Tap("PauseButton");
      game.Expect("Continue");
      EXPECT_FALSE(game.Sees("GiveUp"));
      game.Tap("Continue");
      // Every look at the slots after the race, and the home screen's.
      game.Server().traffic().Spoil("chests", local_server::Fault::Error("Avalanche"), 4);
    });
    game.Tap("ConnectionPanel/Retry");
    game.Tap("ConnectionPanel/Retry");
    FollowHand(game, "DeckTab");
    game.Expect("Skiers/Card#1");
  });
}

TEST_F(FirstMinutes, TheFirstChestUnlocksInItsFewSecondsAlsoWhenTheSlotsCannotBeReloaded) {
  Play([&](Session& game) {
    game.ExpectError("Avalanche");
    game.StartAsPlayer(
        {.tutorialStep = static_cast<int>(TutorialState::CLICKONCHEST), .chests = {{.tier = 100}}});
    FollowHand(game, "Slot1");
    AwaitTheHomesReads(game);
    // The unlocking goes through; the reload of the slots after it is refused.
    game.Server().traffic().Spoil("chests", {});
    RefuseOnce(game, "chests");
    FollowHand(game, "StartUnlockButton");
    game.Expect("Slot1/OpenningContent");
    game.Shot("tutorial_chest_unlocking");
    game.timeout = 8;
    game.WaitUntil(
        [] { return Profile::EquippedChests.front()->status == CooldownChestStatus::OPENED_CHEST; },
        "the unlocked chest");
  });
}

// The server refuses the tutorial's unlocking: the connection panel says so, and its Retry asks again.
TEST_F(FirstMinutes, ARefusedUnlockingOfTheFirstChestIsAskedAgainBehindTheConnectionPanel) {
  Play([&](Session& game) {
    game.StartAsPlayer(
        {.tutorialStep = static_cast<int>(TutorialState::CLICKONCHEST), .chests = {{.tier = 100}}});
    FollowHand(game, "Slot1");
    AwaitTheHomesReads(game);
    RefuseOnce(game, "chests");
    FollowHand(game, "StartUnlockButton");
    game.Expect("ConnectionPanel/Retry");
    game.Shot("tutorial_unlock_refused");
    EXPECT_EQ(Tutorial()->CurrentState(), TutorialState::CLICKTOSTARTOPENCHEST);
    game.Tap("ConnectionPanel/Retry");
    FollowHand(game, "Slot1");
    game.Expect("Tap to open!");
  });
}

// A chest that the server will not unlock stays locked, and so does the step that asks for its unlocking,
// here and on the server, until an unlocking goes through. The player reads that it did not, and the guide
// points at the button again.
TEST_F(FirstMinutes, TheUnlockingStepWaitsForAnUnlockingThatGoesThrough) {
  Play([&](Session& game) {
    game.ExpectError("Avalanche");
    game.StartAsPlayer(
        {.tutorialStep = static_cast<int>(TutorialState::CLICKONCHEST), .chests = {{.tier = 100}}});
    FollowHand(game, "Slot1");
    AwaitTheHomesReads(game);
    for (int refusal = 0; refusal < 4; ++refusal) RefuseOnce(game, "chests");
    FollowHand(game, "StartUnlockButton");
    for (int retry = 0; retry < 3; ++retry) game.Tap("ConnectionPanel/Retry");
    game.Expect("Not done");
    game.Shot("tutorial_unlock_not_done");
    game.Tap("ModalWindow/OK");
    EXPECT_FALSE(game.Sees("ConnectionPanel/Retry"));
    EXPECT_EQ(Profile::EquippedChests.front()->status, CooldownChestStatus::LOCKED_CHEST);
    EXPECT_EQ(Tutorial()->CurrentState(), TutorialState::CLICKTOSTARTOPENCHEST);
    EXPECT_EQ(StepOnServer(game), static_cast<int>(TutorialState::CLICKTOSTARTOPENCHEST));
    game.Expect("TutorialMask/Finger");
    game.Shot("tutorial_unlock_still_locked");
    FollowHand(game, "StartUnlockButton");
    FollowHand(game, "Slot1");
    game.Expect("Tap to open!");
  });
}

// The same for the upgrade: a card that the server did not upgrade keeps the step at its button, here and on
// the server, so that a later start still asks for the upgrade.
TEST_F(FirstMinutes, TheUpgradeStepWaitsForAnUpgradeThatGoesThrough) {
  Play([&](Session& game) {
    game.ExpectError("Avalanche");
    game.StartAsPlayer({.tutorialStep = static_cast<int>(TutorialState::CLICKONPROFILE)});
    FollowHand(game, "DeckTab");
    FollowHand(game, "Skiers/Card#1");
    for (int refusal = 0; refusal < 4; ++refusal) RefuseOnce(game, "updateItem");
    FollowHand(game, "UpgradeButton");
    for (int retry = 0; retry < 3; ++retry) game.Tap("ConnectionPanel/Retry");
    game.Expect("Not done");
    game.Tap("ModalWindow/OK");
    game.Expect("TutorialMask/Finger");
    game.Shot("tutorial_upgrade_not_done");
    EXPECT_EQ(Tutorial()->CurrentState(), TutorialState::CLICKONUPGRADE);
    EXPECT_LE(StepOnServer(game), static_cast<int>(TutorialState::CLICKONUPGRADE));
    FollowHand(game, "UpgradeButton");
    FollowHand(game, "UpgradeDialog/Close");
    FollowHand(game, "HomeTab");
    GoSkiing(game);
  });
}

TEST_F(FirstMinutes, OnlyTheHighlightedButtonLeadsOnAlsoWhereTheHoleShowsMore) {
  Play([&](Session& game) {
    game.StartAsPlayer({.tutorialStep = static_cast<int>(TutorialState::CLICKONGOSKIING)});
    game.Expect("TutorialMask/Finger");
    // The resort's picture, which opens its tracks too, shows through the hole just above the button.
    const Rect button = game.Expect("GoSkiButton")->WorldRect();
    game.TapAt(button.Center() + Vec2(0, button.Size().y / 2 + 40));
    game.Wait(1);
    EXPECT_FALSE(game.Sees("Screens/Track"));
    GoSkiing(game);
  });
}

TEST_F(FirstMinutes, AStepWaitsForADialogThatCoversItsButton) {
  Play([&](Session& game) {
    game.StartAsPlayer({.tutorialStep = static_cast<int>(TutorialState::CLICKONPROFILE)});
    game.Expect("TutorialMask/Finger");
    // As if the settings had been tapped in the moment before the finger came.
    game.Expect("SettingsButton")->Get<Button>()->Click();
    game.Tap("Settings/Frame/Close");
    FollowHand(game, "DeckTab");
    game.Expect("Skiers/Card#1");
  });
}

// A quick finger taps the next button in the frame after the guided one, before the step has moved on to it.
// The tutorial goes on from what that tap did.
TEST_F(FirstMinutes, AnUpgradeTappedBeforeItsGuideShowedLeadsOn) {
  Play([&](Session& game) {
    game.StartAsPlayer({.tutorialStep = static_cast<int>(TutorialState::CLICKONPROFILE)});
    FollowHand(game, "DeckTab");
    game.Expect("TutorialMask/Finger");
    game.Tap("Skiers/Card#1");
    TapAtOnce(Scenes::FindFirst<UpgradeDialog>()->Owner(), "Frame/UpgradeButton");
    FollowHand(game, "UpgradeDialog/Close");
    FollowHand(game, "HomeTab");
    GoSkiing(game);
  });
}

TEST_F(FirstMinutes, AnUnlockTappedBeforeItsGuideShowedLeadsOn) {
  Play([&](Session& game) {
    game.StartAsPlayer(
        {.tutorialStep = static_cast<int>(TutorialState::CLICKONCHEST), .chests = {{.tier = 100}}});
    FollowHand(game, "Slot1");
    TapAtOnce(Scenes::FindFirst<CooldownChestModal>()->Owner(), "StartUnlockButton");
    FollowHand(game, "Slot1");
    game.Expect("Tap to open!");
  });
}

TEST_F(FirstMinutes, AStepWaitsForItsButtonToBeScrolledBackIntoSight) {
  Play([&](Session& game) {
    game.StartAsPlayer({.tutorialStep = static_cast<int>(TutorialState::CLICKONPROFILE)});
    FollowHand(game, "DeckTab");
    game.Expect("TutorialMask/Finger");
    // As if the list had been flung in the moment before the finger came.
    game.Expect("SkierView/List")->Get<ScrollView>()->ScrollToBottom();
    game.Drag("SkierView/List", {0, -3000});
    game.Wait(2);
    FollowHand(game, "Skiers/Card#1");
    game.Expect("UpgradeButton");
  });
}

}  // namespace
}  // namespace journeys
