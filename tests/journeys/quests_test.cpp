#include "game/collection/chests/cooldown_chest.h"
#include "game/collection/quests/daily_quest_notification.h"
#include "game/core/profile/profile.h"
#include "journeys/support/journey.h"
#include "local_server/arrangements.h"

namespace journeys {
namespace {

using namespace game;
using namespace std::chrono_literals;

std::vector<int> QuestIds() {
  std::vector<int> ids;
  for (const QuestInfo& quest : DailyQuestNotification::dailyQuestData.quests.value())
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

TEST_F(Journey, AFinishedQuestIsClaimedForAChest) {
  Play([](Session& game) {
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
    game.Wait(1);
    game.Shot("quest_done");

    const int coins = ReadPlayer(game.Server(), Profile::Id).coins;
    game.Tap("Claim");
    game.Expect("Tap to open!");
    EXPECT_GT(ReadPlayer(game.Server(), Profile::Id).coins, coins);
    game.WaitUntil([] { return QuestIds().size() == 2; }, "the quest to be gone");
  });
}

}  // namespace
}  // namespace journeys
