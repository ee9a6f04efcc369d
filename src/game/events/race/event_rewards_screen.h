#pragma once

#include "game/collection/chests/chest_reward.h"
#include "game/prelude.h"

namespace game {

class Card;

/// Shows what the modifiers of an event race have paid, as one or two cards.
class EventRewardsScreen : public Component {
  COMPONENT(EventRewardsScreen, Component)

 public:
  /// Ends when the player has tapped it away. There must be a reward.
  Task<> Show(const ChestRewards& eventRewards);

 private:
  void Close();

  Ref<Card> cardLeft, cardRight;
  TaskSource<> closed;
};

}  // namespace game
