/*
 * Defines the global tables and the values handed between screens, and derives lookups that the
 * raw tables do not offer. Whoever replaces a raw table must then call its Process function,
 * because that function reads the global and refreshes the copy built from it. Cards and skills
 * share one grouping helper, while resorts and daily deals use loops of their own.
 */
#include "game/core/data_holder.h"

#include "game/prelude.h"

namespace game::DataHolder {

OrderedMap<int, DefinitionCard> definitionCardsMap;
Groups<int, DefinitionCard> skierKeyToDefinitionMap;
OrderedMap<int, DefinitionSkill> definitionSkillsMap;
Groups<SkillKey, DefinitionSkill> skillKeyToDefinitionMap;
std::vector<DefinitionResorts> definitionResorts;
Groups<int, DefinitionResort> definitionResortsMap;
Groups<int, DefinitionResortReward> definitionResortRewardMap;
std::vector<DefinitionResortUnlock> definitionResortUnlock;
Groups<int, SingleplayerOpponent> definitionOpponentsMap;
Groups<int, DefinitionReward> definitionRewardsMap;
std::vector<DefinitionLevels> definitionLevels;
std::vector<DefinitionClubsLounge> definitionClubsLounge;
std::vector<DefinitionClubsChest> definitionClubsChest;
std::vector<DefinitionRankRewards> definitionRankRewards;
std::vector<DefinitionLootboxRewards> definitionLootboxRewards;
std::vector<DefinitionLootboxChests> definitionLootboxChests;
OrderedMap<int, DefinitionDailyDeal> definitionDailyDealsMap;
OrderedMap<std::string, int> unlockElements;
std::vector<DefinitionAds> definitionAds;
std::vector<DefinitionCoinsForGem> definitionCoinsForGems;
std::vector<DefinitionEvents> definitionEvents;
std::vector<DefinitionEventModifier> definitionEventModifiers;
std::vector<DefinitionEventRewards> definitionEventRewards;
std::vector<DefinitionInterstitialAds> definitionInterstitialDelay;
std::vector<DefinitionUpgrades> definitionUpgrades;
std::vector<DefinitionChestUnlock> definitionChestUnlock;
std::vector<DefinitionChat> definitionChat;
// Indexed by slot minus one. ProcessUnlockElements can overwrite indices 2 to 4; the other entries
// stay fixed.
std::array<int, 6> dailyDealLevels{0, 0, 4, 5, 6, -1};

Groups<int, int> completedTasks;
std::set<int> unlockedResorts;

std::shared_ptr<Player> currentUserPlayer;
std::shared_ptr<Opponent> currentOpponentPlayer;
std::string welcome_message;
int chestsFullDialogOpened = 0;

namespace {

template <class Key, class Row>
Groups<Key, Row> GroupLevels(const OrderedMap<int, Row>& rows, Key (*familyOf)(const Row&)) {
  // The groups hold copies of the rows, so a later change to the source map does not reach them
  // until they are built again.
  Groups<Key, Row> families;
  for (const auto& [id, row] : rows) families[familyOf(row)].push_back(row);
  // Equal levels keep the order in which the source map yields them.
  for (auto& [key, levels] : families) std::ranges::stable_sort(levels, {}, &Row::level);
  return families;
}

}  // namespace

void ProcessCardDefinitionData() {
  skierKeyToDefinitionMap =
      GroupLevels(definitionCardsMap, +[](const DefinitionCard& card) { return card.id_skier; });
}

void ProcessSkillDefinitionData() {
  // The declared return type cuts the row down to its SkillKey base, and the plus sign makes the
  // function pointer from which the template deduces Key.
  skillKeyToDefinitionMap =
      GroupLevels(definitionSkillsMap, +[](const DefinitionSkill& skill) -> SkillKey { return skill; });
}

void ProcessResortsDefinition() {
  // The loop only appends, so without this reset a second run would list every track twice.
  definitionResortsMap = {};
  for (const DefinitionResorts& row : definitionResorts) {
    definitionResortsMap[row.id_resort].push_back(
        {row.id_track, row.character_specialization, row.game_mode});
  }
}

void ProcessUnlockElements() {
  for (const int slot : {3, 4, 5}) {
    // An element that is absent leaves its slot's level as it was. For example, "daily_deals_3"
    // sets index 2.
    if (const int* level = unlockElements.Find(fmt::format("daily_deals_{}", slot))) {
      dailyDealLevels.at(slot - 1) = *level;
    }
  }
}

std::span<const DefinitionResort> GetResortTracks(int resortId) {
  // The span points into the map's own vector, so it must not outlive the next
  // ProcessResortsDefinition.
  const auto* tracks = definitionResortsMap.Find(resortId);
  return tracks ? *tracks : std::span<const DefinitionResort>();
}

}  // namespace game::DataHolder
