#include <thread>

#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "game/clubs/club_data.h"
#include "game/core/profile/profile.h"
#include "game/server/connection_panel.h"
#include "game/server/server_api.h"
#include "journeys/support/journey.h"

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
    game.ExpectError("The server is busy");
    game.AwaitMenu();
    // Past the minute for which what start-up read of the club is kept.
    game.Wait(ClubData::DATA_LIFETIME + 5);
    game.Server().traffic().Spoil(GetParam().operation, local_server::Fault::Error("The server is busy"));
    for (const std::string& target : GetParam().taps) game.Tap(target);
    game.Expect("ConnectionPanel/Retry");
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
                    // The home's quest button reads them again whenever the home comes back.
                    RefusedRead{"Quests",
                                "daily_quests",
                                [](Session&) {},
                                {"DeckTab", "HomeTab"},
                                {"DailyQuestButton"},
                                "QuestPanel/CancelButton#3"}),
    [](const auto& read) { return read.param.what; });

}  // namespace
}  // namespace journeys
