/*
 * Feeds server records to a chest slot and checks the status, the change event and the price in
 * gems that follow from them. SetChestTime is the one way in; the price then falls as the clock
 * moves on, without another record.
 */
#include "game/collection/chests/cooldown_chest.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/core/data_holder.h"

namespace game {
namespace {

using enum CooldownChestStatus;
using namespace std::chrono_literals;

TEST(CooldownChest, FollowsTheServersRecordAndAnnouncesRealChanges) {
  struct Step {
    std::optional<ChestState> record;
    CooldownChestStatus status;
    bool announced;
  };
  // No record means no chest, and a record without a datetime a locked one. A positive datetime is
  // pending; zero or less is opened. A repeated pending record is announced again, whereas a
  // repeated locked or opened state is not.
  const std::vector<Step> steps{
      {std::nullopt, NO_CHEST, false},
      {ChestState{}, LOCKED_CHEST, true},
      {ChestState{}, LOCKED_CHEST, false},
      {ChestState{.datetime = 1}, PENDING_CHEST, true},
      {ChestState{.datetime = 1}, PENDING_CHEST, true},
      {ChestState{.datetime = 0}, OPENED_CHEST, true},
      {ChestState{.datetime = -5}, OPENED_CHEST, false},
      {std::nullopt, NO_CHEST, true},
  };
  CooldownChest slot;
  bool announced = false;
  slot.OnChestStatusChanged.Add([&] { announced = true; });
  for (size_t i = 0; i < steps.size(); ++i) {
    slot.SetChestTime(steps[i].record);
    EXPECT_EQ(slot.status, steps[i].status) << i;
    // Resets the flag, so an announcement counts only for its own step.
    EXPECT_EQ(std::exchange(announced, false), steps[i].announced) << i;
  }
}

TEST(CooldownChest, ItsPriceFallsInStepsAndNeverBelowNothing) {
  // With a virtual clock only Advance moves time, so the price can be checked to the second.
  engine::WallClock::UseVirtual({});
  DataHolder::definitionLootboxChests = {
      {.rarity = 2, .time = 3600, .unlock_price_devaluation = 5, .unlock_time_devaluation = 600}};
  CooldownChest slot;
  slot.SetChestTime(ChestState{.tier = 2});
  // A locked chest costs its full time: 3600 / 600 = 6 steps of 5 gems.
  EXPECT_EQ(slot.gemsToOpen(), 30);

  slot.SetChestTime(ChestState{.datetime = 601, .tier = 2});
  // A step that has begun counts in full: 601 seconds are two steps, or 10 gems, and one second
  // later a single step is left.
  EXPECT_EQ(slot.gemsToOpen(), 10);
  engine::WallClock::Advance(1s);
  EXPECT_EQ(slot.gemsToOpen(), 5);
  engine::WallClock::Advance(1h);
  EXPECT_EQ(slot.gemsToOpen(), 0);

  slot.SetChestTime(ChestState{.tier = 3});
  EXPECT_EQ(slot.gemsToOpen(), 0) << "a tier without a row";
}

}  // namespace
}  // namespace game
