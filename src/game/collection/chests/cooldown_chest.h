#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/record.h"
#include "game/collection/chests/chest_reward.h"
#include "game/server/action_key.h"

namespace game {

enum class CooldownChestStatus { NO_CHEST, LOCKED_CHEST, PENDING_CHEST, OPENED_CHEST };

/// The server's record of an occupied slot.
struct ChestState {
  int id_chests = 0;
  std::optional<int> datetime;          ///< Seconds until it is unlocked; none while it is locked.
  std::optional<int> ads_status;        ///< None or -1: ads cannot speed it up.
  std::optional<int> ads_next_speedUp;  ///< Seconds from `timeChestOpened` until the next ad is allowed.
  int tier = 0;
  int slot = 0;  ///< 1 to 4.
  RECORD(id_chests, datetime, ads_status, ads_next_speedUp, tier, slot)
};

/// One of the player's chest slots, which live in `Profile::EquippedChests`. The dialogs see to it that only
/// one slot unlocks at a time.
class CooldownChest final : public IChest {
 public:
  /// Seconds of a countdown whose tier has no table row, until the server has told the real one.
  static constexpr float DEFAULT_CHEST_TIME = 120;

  CooldownChest() { tier = 0; }

  /// Seconds left of the countdown; it keeps falling below 0 until somebody calls `SetOpenChest`.
  float currentChestTime() const;
  int gemsToOpen() const;
  /// Unlocking, or waiting to be opened.
  bool IsBusy() const {
    return status == CooldownChestStatus::PENDING_CHEST || status == CooldownChestStatus::OPENED_CHEST;
  }

  /// Applies the server's record of the slot; none empties it.
  void SetChestTime(std::optional<ChestState> chestState);
  void SetNoChest();
  void SetLockedChest();
  void SetPendingChest(float seconds);
  void SetOpenChest();

  /// Starts the free countdown and reloads all slots. False when the server still refuses after the player
  /// has been asked to retry.
  engine::Task<bool> UnlockChest();
  /// Pays to end a running countdown, asked again after a refusal as `UnlockChest` is. False when the server
  /// still refuses.
  engine::Task<bool> UnlockChestWithGems();
  /// Pays to open a locked chest without a countdown, in the same way.
  engine::Task<bool> UnlockChestWithGemsInstantly();
  /// Takes the chest on the server. True when `rewards` then holds this chest's contents.
  engine::Task<bool> FetchReward(ServerApi::ActionKey key = {});
  /// `FetchReward`, asked again after a refusal as `UnlockChest` is; `notDone` as for `game::AskUntilAgreed`.
  engine::Task<bool> TakeChest(std::optional<std::string> notDone = std::nullopt);

  /// Empties the slot once the chest screen holds the contents.
  void OpenChest() override;

  CooldownChestStatus status = CooldownChestStatus::NO_CHEST;
  int id = 0;                           ///< The server's `id_chests`; 0 for an empty slot.
  double timeChestOpened = 0;           ///< When the countdown started, in Unix seconds.
  std::optional<ChestState> chestTime;  ///< The record applied last.
  engine::Event<> OnChestStatusChanged;

 private:
  void ChangeStatus(CooldownChestStatus newStatus);
  /// Asks the server to start the countdown. False when it refuses.
  engine::Task<bool> StartUnlocking(ServerApi::ActionKey key);
  /// Each false when the server refuses.
  engine::Task<bool> PayToEndCountdown(ServerApi::ActionKey key);
  engine::Task<bool> PayToOpen(ServerApi::ActionKey key);
  /// After a payment that did not go through, the slots and balances as the server has them.
  engine::Task<bool> ShowServerUnlessPaid(bool paid);
  /// `game::AskUntilAgreed` for one of the above.
  engine::Task<bool> AskUntilAgreed(engine::Task<bool> (CooldownChest::*ask)(ServerApi::ActionKey),
                                    std::optional<std::string> notDone = std::nullopt);
  /// The unlocking time of the tier's table row, for as long as the server has told none.
  float TableDuration() const;
  /// Drops contents and proof of purchase that belong to another chest.
  void KeepOnlyContentsOf(int chestId);

  float cooldownToOpenChest = 0;  ///< Seconds, from `timeChestOpened`.
  std::string hash;               ///< Proves an instant opening until its contents have been fetched.
  int contentsId = 0;             ///< The chest that `rewards` and `hash` belong to.
};

}  // namespace game
