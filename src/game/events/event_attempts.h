#pragma once

#include "game/events/event_records.h"
#include "game/prelude.h"

namespace game {

/// Offers one more attempt for gems or an ad, and adds it to `detail`. With too few gems it offers the shop.
Task<bool> BuyAttempts(EventData event, std::shared_ptr<EventDetail> detail);

/// Begins a run of `DataHolder::currentEvent` on the server. False when that is refused.
Task<bool> SpendEventAttempt();

/// Whether the chosen race is an event's, and counts for its table.
bool IsRankedEventRace();
/// Whether it is such a race, and no further one can begin.
bool AreAttemptsUsedUp();

}  // namespace game
