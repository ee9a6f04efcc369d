/*
 * Fills the table of season rewards for the current resort's division. Enabling the component
 * empties the container, then makes one row per bracket of places, using the highlighted template
 * for the bracket that holds the player. Each row picks its own rewards out of the shared
 * definitions and shows them as chests.
 */
#include "game/race_screens/season/ui_season_reward.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/race_screens/ranking/resort_info.h"
#include "game/race_screens/ranking/standings.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/tmp_icons.h"

namespace game {

// Needs lastPlaces in ascending order. With {1, 3, 10}, places 2 and 3 both give index 1, and 11
// gives nothing.
std::optional<int> GetRankPosition(std::span<const int> lastPlaces, int place) {
  const auto bracket = std::ranges::lower_bound(lastPlaces, place);
  if (bracket == lastPlaces.end()) return std::nullopt;
  return static_cast<int>(bracket - lastPlaces.begin());
}

DESCRIBE(SeasonRewardRow) {
  FIELDS(placing, chests, rankTexts);
}

void SeasonRewardRow::InitData(const std::string& placingText, int place, int division, int novice) {
  placing->text = placingText;
  size_t slot = chests.size() - 1;
  for (const DefinitionRankRewards& reward : DataHolder::definitionRankRewards) {
    // Each match takes the next slot to the left, even when ShowChest finds nothing to draw: of
    // three slots, two matches take 2 and then 1.
    if (reward.rarity != division || reward.position != place || reward.novice != novice) continue;
    ShowChest(slot, reward.id_reward);
    if (slot > 0) --slot;
  }
}

void SeasonRewardRow::ShowChest(size_t slot, int tier) {
  const ChestInfo* chest = GameDataHolder::GetChestInfo(tier);
  const TierData* look = GameDataHolder::GetTier(tier);
  // Both lookups come before any change, so an unknown tier leaves the slot as it was.
  if (!chest || !look) return;
  chests[slot]->SetActive(true);
  chests[slot]->sprite = chest->sprite;
  ShowTranslated(*rankTexts[slot], [key = look->tierNameId, icon = TmpIcons::GetRankIcon(Profile::Level)] {
    return Translate(key) + " " + icon;
  });
  rankTexts[slot]->gradient = {look->fontColor[0], look->fontColor[1]};
}

DESCRIBE(UISeasonReward) {
  FIELDS(rowNormal, rowHighlight, tableContentContainer, divisionText, topRanking_int, topRanking_string);
}

void UISeasonReward::OnEnable() {
  tableContentContainer->DestroyChildren();
  const ResortInfo* resort = ResortInfo::GetResortInfo();
  SetDivisionText(*divisionText, resort ? resort->rarity : std::nullopt);
  // The division text is already set by now; without a rarity or a novice value the table stays
  // empty.
  if (!resort || !resort->rarity || !resort->novice) return;

  const std::optional<int> playerIndex = IndexOfUser(resort->allOverallTimes, Profile::Id);
  // The index counts from zero and places from one, so index 4 is place 5.
  const std::optional<int> playerBracket =
      playerIndex ? GetRankPosition(topRanking_int, *playerIndex + 1) : std::nullopt;
  for (int i = 0; i < std::ssize(topRanking_int); ++i) {
    // An empty playerBracket equals no index, so a player without a bracket gets no highlighted
    // row.
    Instantiate<SeasonRewardRow>(i == playerBracket ? rowHighlight : rowNormal, tableContentContainer)
        ->InitData(topRanking_string.at(i), topRanking_int[i], *resort->rarity, *resort->novice);
  }
}

}  // namespace game
