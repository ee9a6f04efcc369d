#pragma once

#include "local_server/core/context.h"

namespace local_server {

struct SlotChest {
  int id;
  int slot;
  int tier;
  /// Nothing while it is locked.
  std::optional<Seconds> secondsLeft;
  int adsWatched;
  Seconds nextAdAt;

  bool IsUnlocking() const { return secondsLeft > 0; }
  bool IsReady() const { return secondsLeft == 0; }
};

/// The chests in the player's slots, in slot order.
std::vector<SlotChest> Slots(Account& account);

/// The number, from 1, of the first slot that holds no chest.
std::optional<int> FreeSlot(Account& account);

/// Puts a chest into the first free slot, which there must be, and returns its id. Without `readyAt` it is
/// locked.
int PutInSlot(Account& account, int tier, std::optional<Seconds> readyAt = {});

}  // namespace local_server
