#include "game/collection/chests/cooldown_chest.h"
#include "game/collection/quests/daily_quest_notification.h"
#include "game/core/profile/profile.h"
#include "game/server/server_api.h"
#include "journeys/support/journey.h"
#include "local_server/arrangements.h"
#include "local_server/core/context.h"

namespace journeys {
namespace {

using namespace game;
using namespace std::chrono_literals;

std::vector<int> QuestIds() {
  std::vector<int> ids;
  for (const QuestInfo& quest : DailyQuestNotification::dailyQuestData.value().quests.value())
    ids.push_back(quest.id);
  return ids;
}

TEST_F(Journey, OneQuestADayCanBeReplaced) {
  Play([](Session& game) {
    game.StartAsPlayer({.level = 2});
    game.Tap("DailyQuestButton");
    game.Expect("QuestPanel/CancelButton");
    game.Expect("CountdownController");
    game.Wait(1);
    game.Shot("quests");
    const std::vector<int> before = QuestIds();
    game.Tap("QuestPanel/CancelButton");
    game.Tap("OK");
    game.ExpectNot("QuestPanel/CancelButton");
    EXPECT_THAT(QuestIds(), testing::ElementsAre(before[1], before[2], testing::Ne(before[0])));
  });
  Skip(24h);
  Play([](Session& game) {
    game.AwaitMenu();
    game.Tap("DailyQuestButton");
    game.Expect("QuestPanel/CancelButton#3");
  });
}

TEST_F(Journey, TheNextQuestsCaptionNeverShowsWithoutItsTime) {
  Play([](Session& game) {
    game.StartAsPlayer({.level = 2});
    game.Tap("DailyQuestButton");
    game.WaitUntil(
        [&] {
          const bool time = game.Sees("NextQuests/TimeText");
          EXPECT_TRUE(time || !game.Sees("NextQuests/Caption")) << "the caption shows alone";
          return time;
        },
        "the next quests' time");
  });
}

TEST_F(Journey, TheNextQuestsBandShowsThatItsTimeIsComing) {
  Play([](Session& game) {
    game.StartAsPlayer({.level = 2});
    // Right after start-up, where the time takes its turn behind the other requests.
    game.Tap("DailyQuestButton");
    game.Expect("NextQuests/Loading/LoadingCircle");
    EXPECT_FALSE(game.Sees("NextQuests/Caption"));
    game.Shot("quests_next_loading");
    game.Expect("NextQuests/TimeText");
    game.ExpectNot("NextQuests/Loading/LoadingCircle");
  });
}

// Right after start-up the quests take their turn behind the other requests. Until they are in, the dialog
// does not say that they are all done.
TEST_F(Journey, TheFirstQuestsOfAStartAreNeverSaidToBeDoneBeforeTheyCome) {
  Play([](Session& game) {
    game.StartAsPlayer({.level = 2});
    game.Tap("DailyQuestButton");
    bool allDone = false;
    game.WaitUntil(
        [&] {
          allDone = allDone || game.Sees("ComeBackText/Message");
          return game.Sees("QuestPanel/CancelButton#3");
        },
        "the quests");
    EXPECT_FALSE(allDone) << "\"All done!\" stood there before the quests";
  });
}

/// Plays until the quest to open three chests is on the list and done, and opens the quests.
void FinishAQuest(Session& game) {
  constexpr int OPEN_THREE_CHESTS = 8;
  const local_server::ArrangedChest ready{.secondsLeft = 0};
  game.StartAsPlayer({.level = 2, .chests = {ready, ready, ready}});
  for (int day = 0; day < 50; ++day) {
    game.Await(DailyQuestNotification::RefreshDailyQuestDataAsync());
    if (std::ranges::count(QuestIds(), OPEN_THREE_CHESTS) > 0) break;
    WallClock::Advance(24h);
  }
  for (int slot = 0; slot < 3; ++slot) game.Await(Profile::EquippedChests[slot]->FetchReward());
  game.Tap("DeckTab");
  game.Tap("HomeTab");
  game.Tap("DailyQuestButton");
  game.Expect("3 / 3");
}

int ClosedQuests(Session& game) {
  int closed = 0;
  game.Server().Transact(Profile::Id, [&](local_server::Account& account) {
    closed = *account.db.Value("SELECT COUNT(*) FROM quests WHERE id_user = ? AND closed", Profile::Id);
  });
  return closed;
}

TEST_F(Journey, AFinishedQuestIsClaimedForAChest) {
  Play([](Session& game) {
    FinishAQuest(game);
    game.Wait(1);
    game.Shot("quest_done");

    const int coins = ReadPlayer(game.Server(), Profile::Id).coins;
    game.Tap("Claim");
    game.Expect("Tap to open!");
    EXPECT_GT(ReadPlayer(game.Server(), Profile::Id).coins, coins);
    game.WaitUntil([] { return QuestIds().size() == 2; }, "the quest to be gone");
  });
}

// The claim is answered, and the chest's contents wait for their turn to be asked for when the absence ends
// the game: nothing of the game that ended goes on to show the chest.
TEST_F(Journey, AClaimThatARestartCutsShortKeepsItsChestAndShowsNothingOfTheGameThatEnded) {
  Play([](Session& game) {
    FinishAQuest(game);
    const int coins = ReadPlayer(game.Server(), Profile::Id).coins;
    const int closed = ClosedQuests(game);
    game.Tap("Claim");
    game.WaitUntil([&] { return ClosedQuests(game) > closed && ServerApi::RunningRequests() > 0; },
                   "the claim's answer");
    game.RestartAfterAbsence();

    // The server gave the chest with the claim, and the player has its contents.
    const auto player = ReadPlayer(game.Server(), Profile::Id);
    EXPECT_GT(player.coins, coins);
    EXPECT_EQ(Profile::Money, player.coins);
    EXPECT_FALSE(game.Sees("Tap to open!"));
    game.Tap("DailyQuestButton");
    game.WaitUntil([] { return QuestIds().size() == 2; }, "the claimed quest to be gone");
  });
}

}  // namespace
}  // namespace journeys
