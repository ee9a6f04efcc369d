#pragma once

#include <span>

#include "engine/render/sprite.h"
#include "game/events/event_records.h"
#include "game/prelude.h"

namespace game {

/// One reward's icon and amount.
class EventReward : public Component {
  COMPONENT(EventReward, Component)

 public:
  void SetReward(RewardType rewardType, const DefinitionEventRewards& reward);

 private:
  Ref<Image> rewardImage;
  Ref<Text> rewardText;
};

/// What one final position pays.
class EventRewardRow : public Component {
  COMPONENT(EventRewardRow, Component)

 public:
  /// Replaces what `holder` holds with a row for each position, and marks that of `current`. Rows of a
  /// completed event, or of one not yet joined, keep the backgrounds that their template gives them.
  static void ShowTable(const Template& row, Object& holder, EventTypes eventType, std::optional<int> current,
                        bool isCompledtedEvent);

  void SetReward(int position, std::span<const DefinitionEventRewards> rewards, bool isCurrentReward,
                 bool isCompledtedEvent);

 private:
  /// A row that stands beside a position of its own leaves these out.
  Ref<Text> rowNumber;
  Ref<Image> imageNumber, rankBackground, rewardBackground;
  /// The backgrounds of the others' positions, and of the player's current one.
  Sprite rankBg, rewardBg, rankBgSelected, rewardBgSelected;

  Ref<Object> rewardsHolder;
  Template chestReward, coinReward, gemReward, xpReward;
};

}  // namespace game
