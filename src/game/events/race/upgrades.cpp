/*
 * Holds the upgrades in one list that a successful load replaces as a whole and that a lookup
 * prunes, while their definitions are read straight from DataHolder.
 */
#include "game/events/race/upgrades.h"

#include "game/core/data_holder.h"
#include "game/events/event_api.h"

namespace game::Upgrades {
namespace {

std::vector<Upgrade> currentUpgrades;

}  // namespace

Task<bool> GetInitialData() {
  std::optional<std::vector<Upgrade>> read = co_await ServerApi::GetCurrentUpgrades();
  if (read) currentUpgrades = std::move(*read);
  co_return read.has_value();
}

std::optional<Upgrade> GetUpgradeById(int id) {
  const auto upgrade = std::ranges::find(currentUpgrades, id, &Upgrade::id);
  if (upgrade == currentUpgrades.end()) return std::nullopt;
  // The end second itself no longer counts: with an end_time of 100, the upgrade is returned at 99
  // and erased at 100.
  if (WallClock::UnixSeconds() < upgrade->end_time) return *upgrade;
  currentUpgrades.erase(upgrade);
  return std::nullopt;
}

DefinitionUpgrades GetUpgradeDefinitionById(int id) {
  const auto row = std::ranges::find(DataHolder::definitionUpgrades, id, &DefinitionUpgrades::id);
  return row == DataHolder::definitionUpgrades.end() ? DefinitionUpgrades() : *row;
}

}  // namespace game::Upgrades
