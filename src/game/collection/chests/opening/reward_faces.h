#pragma once

#include <map>

#include "game/collection/chests/chest_reward.h"

namespace game {

class Card;

/// Puts rewards on cards, and counts the copies as they are dealt. The profile cannot tell them: its first
/// reload already holds the contents of every chest in the queue.
class RewardFaces {
 public:
  /// Starts from the copies that the player holds now.
  static RewardFaces FromProfile();

  /// A reward that has no face leaves the card as it is.
  void Show(const ChestReward& reward, Card& card);

 private:
  /// By `id_card` and by `id_skill`.
  std::map<int, int> cardCopies, skillCopies;
};

}  // namespace game
