/*
 * Works out which resorts a game mode offers, how far the player has come in them and how many
 * medals are missing. The list functions work purely on their arguments, while the medal functions
 * read the profile and the current track mode.
 */
#include "game/menu/home/resort_rules.h"

#include <algorithm>

#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/ui/text/tmp_icons.h"

namespace game {
namespace {

bool IsFreeride() {
  return GameManager::Instance()->trackMode == TrackMode::Freeride;
}

}  // namespace

// Keeps the order of first appearance and drops id 0 and repeats: ids 3, 3, 0, 1 give 3, 1.
std::vector<int> ResortsOfMode(std::span<const DefinitionResorts> rows, TrackMode mode) {
  std::vector<int> ids;
  for (const DefinitionResorts& row : rows) {
    if (row.game_mode != static_cast<int>(mode) || row.id_resort == 0) continue;
    if (std::ranges::find(ids, row.id_resort) == ids.end()) ids.push_back(row.id_resort);
  }
  return ids;
}

// Gives an index, not an id: for resorts 4, 7, 9 with 4 and 9 unlocked it is 2, despite the gap.
// It is also 0 when nothing is unlocked or the list is empty.
size_t FurthestUnlockedResort(std::span<const int> resorts, const std::set<int>& unlocked) {
  size_t furthest = 0;
  for (size_t i = 0; i < resorts.size(); ++i) {
    if (unlocked.contains(resorts[i])) furthest = i;
  }
  return furthest;
}

bool HasFreerideResort() {
  return !ResortsOfMode(DataHolder::definitionResorts, TrackMode::Freeride).empty();
}

bool IsComingSoon(int resortId) {
  return DefinitionResortUnlock::GetNeededMedals(resortId) >= DefinitionResortUnlock::COMING_SOON;
}

int MissingMedals(int resortId) {
  const int needed = DefinitionResortUnlock::GetNeededMedals(resortId);
  const int won = Profile::MedalsCount(GameManager::Instance()->trackMode);
  // With 10 needed, 4 won leaves 6 and 12 won leaves 0. The inner min keeps a negative count from
  // asking for more than 10.
  return std::max(std::min(needed - won, needed), 0);
}

const std::string& MedalIcon() {
  return IsFreeride() ? TmpIcons::freerideMedal : TmpIcons::medal;
}

Sprite MediumMedal() {
  return IsFreeride() ? GameDataHolder::instance().medalFrMedium : GameDataHolder::instance().medalMedium;
}

Sprite SmallMedal() {
  return IsFreeride() ? GameDataHolder::instance().medalFrSmall : GameDataHolder::instance().medalSmall;
}

}  // namespace game
