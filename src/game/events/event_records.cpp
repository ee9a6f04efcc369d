/*
 * Completes event records from the definition tables in DataHolder, which must be loaded before
 * the lookups, and works out the time left.
 */
#include "game/events/event_records.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"

namespace game {

void EventData::CompleteData() {
  const auto row = std::ranges::find(DataHolder::definitionEvents, type_event, &DefinitionEvents::type_event);
  definition = row == DataHolder::definitionEvents.end() ? DefinitionEvents() : *row;
}

EventRewardTable EventData::GetEventRewards(EventTypes eventType) {
  EventRewardTable table;
  for (const DefinitionEventRewards& row : DataHolder::definitionEventRewards) {
    if (row.type_event == eventType && row.progress_group == Profile::ProgressGroup)
      table[row.position].push_back(row);
  }
  // The map already orders the positions. Within one, higher item ids come first, and rows with
  // equal ids keep the order of the definitions.
  for (auto& [position, rows] : table)
    std::ranges::stable_sort(rows, std::greater(), &DefinitionEventRewards::id_item);
  return table;
}

double EventData::SecondsLeft() const {
  return end_time - engine::WallClock::Seconds();
}

void EventChest::OpenChest() {
  Profile::LoadOnlineProfileDataAsync();
}

}  // namespace game
