#pragma once

#include <algorithm>
#include <optional>
#include <stop_token>
#include <vector>

#include "game/prelude.h"

namespace game {

/// What the server wants the player to look at. The values are those of the wire.
enum class NotificationGroup {
  Shop = 1,
  Home = 2,
  ProfileDeck = 3,
  TrackMenuBack = 5,
  Clubs = 6,
  Events = 7,
  Freeride = 8,
  SpecialOffer = 9,
  EventsUnlocked = 10,
  NewEvent = 11,
};

struct NotificationData {
  std::optional<int> type_group;
  std::optional<int> total_notifications;
  RECORD(type_group, total_notifications)

  bool IsOf(NotificationGroup group) const { return type_group == static_cast<int>(group); }
};

/// Whether a row of that group counts something.
inline bool HasNews(const std::vector<NotificationData>& rows, NotificationGroup group) {
  return std::ranges::any_of(
      rows, [group](const auto& row) { return row.IsOf(group) && row.total_notifications > 0; });
}

namespace ServerApi {
Task<std::vector<NotificationData>> GetNotificationAsync(std::stop_token ct);
}  // namespace ServerApi

}  // namespace game
