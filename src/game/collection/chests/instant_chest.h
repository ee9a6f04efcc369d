#pragma once

#include <string>

#include "engine/async/task.h"
#include "game/collection/chests/chest_reward.h"
#include "game/server/action_key.h"

namespace game {

/// A chest that opens at once.
class InstantChest final : public IChest {
 public:
  /// Fetches what the server granted under `hash`. A failed or cancelled fetch keeps the rewards it had.
  engine::Task<> SetBasicInfo(int chestTier, std::string hash);

  /// Takes a chest of `tier` on the server, asked again after a refusal as a slot's chest is. True when the
  /// chest then has contents.
  engine::Task<bool> FetchReward();

  /// The server has granted the contents already.
  void OpenChest() override {}

 private:
  engine::Task<bool> Take(ServerApi::ActionKey key);
};

}  // namespace game
