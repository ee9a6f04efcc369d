#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "game/collection/reward_type.h"

namespace game {

/// One item of a chest's contents.
struct ChestReward {
  int amount = 0;
  std::string reward;  ///< The kind, for `ParseRewardType`.
  int id_item = 0;     ///< The `id_card` or `id_skill` of a card or skill.
  RECORD(amount, reward, id_item)
};

using ChestRewards = std::vector<ChestReward>;

/// Anything that the chest screen opens. Chests are handed on as `std::shared_ptr<IChest>`.
class IChest : public std::enable_shared_from_this<IChest> {
 public:
  virtual ~IChest() = default;

  /// The chest screen starts to reveal the contents.
  virtual void OpenChest() = 0;

  int tier = -1;
  ChestRewards rewards;  ///< Empty until they have been fetched.
};

}  // namespace game
