/*
 * Checks which sprites an event reward row shows behind the rank and behind the reward, depending
 * on whether the place is the player's and whether the event is over.
 */
#include "game/events/views/event_reward_row.h"

#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace game {
namespace {

using EventRewardRowTest = EngineTest;

TEST_F(EventRewardRowTest, OnlyTheDetailScreenSwitchesTheBackgroundsOfThePlayersPlace) {
  const std::vector<DefinitionEventRewards> rewards{{.amount = 50, .type_item = "gems"}};
  struct Case {
    bool isCurrentReward, isCompledtedEvent;
    std::string_view rankBackground, rewardBackground;
  };
  // With the event completed, even the player's own row keeps both backgrounds as they were.
  for (const Case& expected :
       {Case{true, false, "ui/well", "ui/row_highlight"}, Case{false, false, "ui/row_dark", "ui/row"},
        Case{true, true, "ui/panel", "ui/panel"}}) {
    // Both images start as ui/panel, a sprite that neither switching case expects, so finding it
    // afterwards means that SetReward left the image alone. The "." points the reward background
    // at the row itself.
    const Ref<Object> row = Make(
        "use: Events/RewardRow\n"
        "Image: ui/panel\n"
        "EventRewardRow: {rankBackground: RankBackground, rewardBackground: .}\n"
        "/RankBackground: {Image: ui/panel}");
    row->Get<EventRewardRow>()->SetReward(1, rewards, expected.isCurrentReward, expected.isCompledtedEvent);
    EXPECT_EQ(row->Find("RankBackground")->Get<Image>()->sprite.Name(), expected.rankBackground);
    EXPECT_EQ(row->Get<Image>()->sprite.Name(), expected.rewardBackground);
    row->Destroy();
    Frames();
  }
}

}  // namespace
}  // namespace game
