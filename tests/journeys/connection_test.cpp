#include <thread>

#include "autopilot/autopilot.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "game/clubs/club_data.h"
#include "game/collection/quests/daily_quest_notification.h"
#include "game/core/profile/profile.h"
#include "game/race/skier/skier.h"
#include "game/server/connection_panel.h"
#include "game/server/server_api.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "journeys/support/journey.h"
#include "local_server/arrangements.h"

namespace journeys {
namespace {

using namespace game;
using Connection = Journey;

TEST_F(Connection, AFirstLaunchWithNoServerWaitsForRetry) {
  Play([](Session& game) {
    game.ExpectError("FAILED QUERY GetAppInfoAsync()");
    game.Server().Stop();
    game.Expect("No connection");
    game.Shot("no_connection");
    game.Tap("Retry");
    game.Expect("Connecting…");
    game.Expect("The game cannot reach its server*");

    game.Server().Start();
    game.Tap("Retry");
    game.Expect("ModalWindow_GDPR");
    EXPECT_FALSE(game.Sees("No connection"));
  });
}

TEST_F(Connection, OneRetryEndsAnOutageEvenWhileInputIsOffAndTimeStandsStill) {
  Play([](Session& game) {
    game.ExpectError("FAILED QUERY");
    ChangePlayer(game.Server(), game.StartAsPlayer(), {.coins = 4321});
    game.Wait(5);
    game.Server().Stop();
    Pointer::SetEnabled(false);
    Time::SetTimeScale(0);
    const Task<> reloads =
        WhenAll({Profile::LoadOnlineProfileDataAsync(), Profile::LoadChests(), Profile::LoadUserMedals()});
    game.Wait(10);
    EXPECT_EQ(Scenes::FindAll<ConnectionPanel>().size(), 1);

    game.Server().Start();
    game.Tap("Retry");
    game.Await(reloads);
    game.ExpectNot("No connection");
    EXPECT_EQ(Profile::Money, 4321);
  });
}

TEST_F(Connection, ASilentServerIsWaitedForAndThenGivenUpOn) {
  Play([](Session& game) {
    game.ExpectError("Request timeout");
    game.StartAsPlayer();
    game.Wait(5);
    game.Server().traffic().Spoil("user_profile", {.hold = true});
    const auto usualPatience = std::exchange(game.patience, std::chrono::milliseconds(0));
    const int before = game.Server().traffic().Count("user_profile");
    const Task<> reload = Profile::LoadOnlineProfileDataAsync();
    while (game.Server().traffic().Count("user_profile") == before) std::this_thread::yield();

    game.Expect("Waiting for the server…");
    game.Shot("waiting_for_server");
    game.Wait(5.5f);
    game.patience = usualPatience;
    game.Tap("Retry");
    game.Await(reload);
  });
}

TEST_F(Connection, TheLogoutDialogAnswersWhileInputIsOff) {
  Play([](Session& game) {
    game.AllowError("Unauthorized");
    ReplaceToken(game.Server(), game.StartAsPlayer());
    Pointer::SetEnabled(false);
    Profile::LoadOnlineProfileDataAsync();
    game.Tap("Log in");
    game.Expect("Splash");
    EXPECT_TRUE(Pointer::IsEnabled());
    game.AwaitMenu();
  });
}

/// A screen whose read the server refuses once, and what it shows once the read is in.
struct RefusedRead {
  std::string what;
  std::string operation;
  /// Arranges the player in a first launch, before the one in which the read is refused.
  std::function<void(Session&)> arrange;
  std::vector<std::string> taps;
  /// After Retry, to what the read brought.
  std::vector<std::string> tapsAfter;
  std::string shows;
  local_server::Fault fault = local_server::Fault::Error("The server is busy");

  friend void PrintTo(const RefusedRead& read, std::ostream* out) { *out << read.what; }
};

class ARefusedRead : public Journey, public testing::WithParamInterface<RefusedRead> {};

// The refusal says nothing of what there is: the screen must not show it as nothing.
TEST_P(ARefusedRead, IsAskedAgainBehindTheConnectionPanel) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3});
    GetParam().arrange(game);
  });
  Play([&](Session& game) {
    game.AwaitMenu();
    // Past the minute for which what start-up read of the club is kept.
    game.Wait(ClubData::DATA_LIFETIME + 5);
    game.Server().traffic().Spoil(GetParam().operation, GetParam().fault);
    for (const std::string& target : GetParam().taps) game.Tap(target);
    // The server answered: nothing is wrong with the connection.
    game.Expect("Server busy");
    game.Tap("ConnectionPanel/Retry");
    for (const std::string& target : GetParam().tapsAfter) game.Tap(target);
    game.Expect(GetParam().shows);
  });
}

void JoinFrostFoxes(Session& game) {
  game.Tap("ClubsTab");
  game.Tap("NameInput");
  game.Type("Frost");
  game.Press(engine::Key::Enter);
  game.Tap("Frost Foxes");
  game.Tap("ActionButton");
  game.Expect("MessageInput");
}

INSTANTIATE_TEST_SUITE_P(
    Connection, ARefusedRead,
    testing::Values(RefusedRead{"Events", "get_events", [](Session&) {}, {"EventsTab"}, {}, "EntryButton"},
                    RefusedRead{"Club", "club", JoinFrostFoxes, {"ClubsTab"}, {}, "FROST FOXES"},
                    // An answer that cannot be read is no answer, least of all one of no club.
                    RefusedRead{"UnreadableClub",
                                "club",
                                JoinFrostFoxes,
                                {"ClubsTab"},
                                {},
                                "FROST FOXES",
                                {.body = R"({"data": {"club": [{"id_club": [], "name": {}}]}})"}},
                    // The home's quest button reads them again whenever the home comes back.
                    RefusedRead{"Quests",
                                "daily_quests",
                                [](Session&) {},
                                {"DeckTab", "HomeTab"},
                                {"DailyQuestButton"},
                                "QuestPanel/CancelButton#3"}),
    [](const auto& read) { return read.param.what; });

/// A screen whose read the server refuses for good, in a language.
struct ReadRefusedForGood {
  std::string what;
  std::string operation;
  std::function<void(Session&)> arrange;
  /// To the screen, and back to it after leaving.
  std::vector<std::string> taps;
  /// What the screen shows once the server gives the read again.
  std::string shows;
  std::string language;
  /// A dialog asks again each time it opens: it is left by its close button once it has shown the read.
  bool dialog = false;

  friend void PrintTo(const ReadRefusedForGood& read, std::ostream* out) {
    *out << read.what << "_" << read.language;
  }
};

class AReadRefusedForGood : public Journey, public testing::WithParamInterface<ReadRefusedForGood> {
 protected:
  AReadRefusedForGood() { settings.language = GetParam().language; }
};

// After its last ask the screen says in its own place that it could not be loaded, and nothing of what
// there is; the rest of the game stays the player's, and TRY AGAIN brings the content once the server gives
// it.
TEST_P(AReadRefusedForGood, IsSaidWhereItsScreenStands) {
  const ReadRefusedForGood& read = GetParam();
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3});
    read.arrange(game);
  });
  Play([&](Session& game) {
    game.ExpectError("The server is busy");
    game.AwaitMenu();
    game.Wait(ClubData::DATA_LIFETIME + 5);
    game.Server().traffic().Spoil(read.operation, local_server::Fault::Error("The server is busy"),
                                  local_server::Traffic::ALWAYS);
    const int before = game.Server().traffic().Count(read.operation);
    for (const std::string& target : read.taps) game.Tap(target);
    for (int retry = 0;; ++retry) {
      game.WaitUntil([&] { return game.Sees("ConnectionPanel/Retry") || game.Sees("TryAgain"); },
                     "the panel or the word that it could not be loaded");
      if (game.Sees("TryAgain")) break;
      ASSERT_LT(retry, ServerApi::MOST_ASKS);
      game.Tap("ConnectionPanel/Retry");
    }
    EXPECT_EQ(game.Server().traffic().Count(read.operation) - before, ServerApi::MOST_ASKS);
    if (read.language == "en") game.Expect("The * could not be loaded*");
    game.Shot(read.what + "_not_loaded_" + read.language);
    EXPECT_FALSE(game.Sees("ConnectionPanel/Retry"));

    if (!read.dialog) {
      game.Tap("HomeTab");
      game.Expect("GoSkiButton");
      for (const std::string& target : read.taps) game.Tap(target);
      game.Expect("TryAgain");
    }

    game.Server().traffic().Mend();
    game.Tap("TryAgain");
    game.Expect(read.shows);
    game.ExpectNot("TryAgain");
    game.Shot(read.what + "_loaded_again_" + read.language);
    if (read.dialog) {
      game.Tap("Frame/Close");
      game.Tap("HomeTab");
      game.Expect("GoSkiButton");
    }
  });
}

std::vector<ReadRefusedForGood> RefusedForGoodInEachLanguage() {
  std::vector<ReadRefusedForGood> reads;
  for (const std::string language : {"en", "de", "fr"}) {
    reads.push_back({"Events", "get_events", [](Session&) {}, {"EventsTab"}, "EntryButton", language});
    reads.push_back(
        {"EventStates", "events_dynamic_data", [](Session&) {}, {"EventsTab"}, "EntryButton", language});
    reads.push_back({"Club", "club", JoinFrostFoxes, {"ClubsTab"}, "FROST FOXES", language});
    reads.push_back({"ClubChest", "club_chest", JoinFrostFoxes, {"ClubsTab"}, "ChestLevel", language});
    reads.push_back({"ClubRoom",
                     "club_donated_lounge",
                     JoinFrostFoxes,
                     {"ClubsTab", "RoomInfo"},
                     "MemberName",
                     language,
                     /*dialog=*/true});
    reads.push_back({"ClubChestMembers",
                     "club_chest_activity",
                     JoinFrostFoxes,
                     {"ClubsTab", "ChestInfo"},
                     "MemberName",
                     language,
                     /*dialog=*/true});
  }
  return reads;
}

INSTANTIATE_TEST_SUITE_P(Connection, AReadRefusedForGood, testing::ValuesIn(RefusedForGoodInEachLanguage()),
                         [](const auto& read) { return read.param.what + "_" + read.param.language; });

/// What any read at the home brings up when the server refuses it.
void RefuseTheQuests(Session& game,
                     local_server::Fault fault = local_server::Fault::Error("The server is busy"),
                     int times = 1) {
  game.Server().traffic().Spoil("daily_quests", std::move(fault), times);
  // The home reads them again whenever it comes back.
  game.Tap("DeckTab");
  game.Tap("HomeTab");
}

// The quests' refusal comes while the race loads: the race waits for the panel's Retry, and one that runs
// when a panel comes up stands still in its pause until the player is back.
TEST_F(Connection, NoRaceRunsBehindTheConnectionPanel) {
  Play([](Session& game) {
    game.ExpectError("FAILED QUERY");
    game.StartAsPlayer({.level = 10});
    game.Wait(3);
    local_server::Fault heldRefusal = local_server::Fault::Error("The server is busy");
    heldRefusal.hold = true;
    RefuseTheQuests(game, heldRefusal);
    game.Tap("GoSkiButton");
    game.Tap("PlayButton");
    game.Tap("RaceButton");
    game.Server().traffic().Release();
    game.Expect("Server busy");
    game.Shot("race_waits_behind_the_panel");
    game.Wait(8);
    EXPECT_FALSE(autopilot::Autopilot::FindSkier()) << "a race began behind the panel";
    game.Tap("ConnectionPanel/Retry");
    game.WaitUntil([] { return static_cast<bool>(autopilot::Autopilot::FindSkier()); }, "the race");
    game.Tap("PauseButton");
    game.Tap("Continue");
    game.Wait(5);

    const Ref<Skier> skier = autopilot::Autopilot::FindSkier();
    game.Server().Stop();
    const Task<> reload = Profile::LoadOnlineProfileDataAsync();
    game.Expect("No connection");
    game.Expect("Continue");
    game.Shot("race_paused_behind_the_panel");
    EXPECT_TRUE(skier->IsPaused());
    const float clock = skier->timer.mainGameTimer;
    game.Wait(3);
    EXPECT_EQ(skier->timer.mainGameTimer, clock);
    game.Server().Start();
    game.Tap("ConnectionPanel/Retry");
    game.Await(reload);
    game.Tap("Continue");
    game.WaitUntil([&] { return skier->timer.mainGameTimer > clock; }, "the race to go on");
  });
}

// A player past the tutorial whose step and quests the server refuses for good: the start goes on with the
// step that the server gave before, the home and the tracks work, and the quests say what became of them,
// with a way to ask again. Each read's refusals are one error.
TEST_F(Connection, ReadsRefusedForGoodLeaveTheRestOfTheGameToThePlayer) {
  Play([](Session& game) { game.StartAsPlayer({.level = 10}); });
  Play([](Session& game) {
    game.ExpectError("The server is busy");
    for (const char* operation : {"userTutorial", "daily_quests"})
      game.Server().traffic().Spoil(operation, local_server::Fault::Error("The server is busy"),
                                    local_server::Traffic::ALWAYS);
    game.Expect("Server busy");
    game.Shot("refused_at_start");
    // The two reads share the panel while they overlap.
    for (int retry = 0;; ++retry) {
      game.WaitUntil([&] { return game.Sees("ConnectionPanel/Retry") || DailyQuestNotification::notLoaded; },
                     "the panel or the quests' end");
      if (DailyQuestNotification::notLoaded) break;
      ASSERT_LT(retry, 6);
      game.Tap("ConnectionPanel/Retry");
    }
    game.AwaitMenu();
    EXPECT_EQ(Tutorial()->CurrentState(), TutorialState::ENDTUTORIAL);
    EXPECT_EQ(game.Server().traffic().Count("userTutorial"), 4);
    EXPECT_EQ(game.Server().traffic().Count("daily_quests"), 4);
    // The countdown of the quests' list asks once more.
    game.Wait(2);
    EXPECT_THAT(RemoteLog(game.Server(), "__log_php_errors"),
                testing::ElementsAre(testing::HasSubstr("The server is busy"),
                                     testing::HasSubstr("The server is busy")));
    game.Tap("DailyQuestButton");
    game.Expect("The quests could not be loaded*");
    game.Shot("quests_not_loaded");
    EXPECT_FALSE(game.Sees("All done!*"));
    game.Tap("DailyQuestModal/Close");
    game.Tap("GoSkiButton");
    game.Expect("PlayButton");

    game.Server().traffic().Mend();
    game.Tap("HomeButton");
    game.Tap("DailyQuestButton");
    game.Tap("TryAgain");
    game.Expect("QuestPanel/CancelButton#3");
  });
}

class PanelInEachLanguage : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  PanelInEachLanguage() { settings.language = GetParam(); }
};

// A refusal reads as the server's, a failed exchange as the connection's.
TEST_P(PanelInEachLanguage, TellsARefusalFromALostConnection) {
  Play([](Session& game) {
    game.ExpectError("FAILED QUERY");
    game.StartAsPlayer({.level = 3});
    game.Wait(3);
    RefuseTheQuests(game);
    game.Expect("ConnectionPanel/BusyTitle");
    EXPECT_FALSE(game.Sees("ConnectionPanel/Title"));
    game.Shot("panel_refused_" + GetParam());
    game.Tap("ConnectionPanel/Retry");
    game.ExpectNot("ConnectionPanel/Retry");

    game.Server().Stop();
    const Task<> reload = Profile::LoadOnlineProfileDataAsync();
    game.Expect("ConnectionPanel/Title");
    EXPECT_FALSE(game.Sees("ConnectionPanel/BusyTitle"));
    game.Shot("panel_lost_" + GetParam());
    game.Server().Start();
    game.Tap("ConnectionPanel/Retry");
    game.Await(reload);
  });
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, PanelInEachLanguage, testing::Values("en", "de", "fr"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace journeys
