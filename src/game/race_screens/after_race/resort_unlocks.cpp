/*
 * Finds resorts by medal count, skipping rows whose amount marks them as coming soon. Both
 * searches return the first match in table order, so the table has to be sorted by rising amount
 * for that to be the nearest resort.
 */
#include "game/race_screens/after_race/resort_unlocks.h"

#include "game/core/data_holder.h"
#include "game/core/registries/game_data_holder.h"

namespace game {
namespace {

bool HasTracksOf(int resortId, TrackMode mode) {
  return std::ranges::any_of(DataHolder::definitionResorts, [=](const DefinitionResorts& row) {
    return row.id_resort == resortId && row.game_mode == static_cast<int>(mode);
  });
}

}  // namespace

std::optional<int> ResortUnlockedBy(int medals, TrackMode mode) {
  for (const DefinitionResortUnlock& row : DataHolder::definitionResortUnlock) {
    const bool reached = row.amount < DefinitionResortUnlock::COMING_SOON && medals >= row.amount;
    // If several resorts are within reach, one is returned per call; the next is found once this
    // one is in unlockedResorts.
    if (reached && HasTracksOf(row.id_resort, mode) && !DataHolder::unlockedResorts.contains(row.id_resort)) {
      return row.id_resort;
    }
  }
  return std::nullopt;
}

const DefinitionResortUnlock* ResortCountedTowards(int medals, TrackMode mode) {
  for (const DefinitionResortUnlock& row : DataHolder::definitionResortUnlock) {
    // Equality still matches: with rows at 10, 25 and 45, the 25th medal belongs to the resort at
    // 25, and the 26th to the one at 45.
    if (row.amount >= DefinitionResortUnlock::COMING_SOON || row.amount < medals) continue;
    const Resort* resort = GameDataHolder::GetResort(row.id_resort);
    // Resorts that GameDataHolder does not know are passed over, so callers may look up the result
    // unchecked. The pointer leads into DataHolder's table and lasts only as long as that row.
    if (resort && resort->trackMode == mode) return &row;
  }
  return nullptr;
}

}  // namespace game
