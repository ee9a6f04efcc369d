#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/record.h"
#include "game/core/definitions/card_definitions.h"
#include "game/core/definitions/club_definitions.h"
#include "game/core/definitions/economy_definitions.h"
#include "game/core/definitions/event_definitions.h"
#include "game/core/definitions/resort_definitions.h"
#include "game/core/definitions/text_definitions.h"
#include "game/race/player.h"

namespace game {

/// The sections of the server's configuration, spelled as on the wire and in the `AppInfo` rows.
enum class DefinitionQueries {
  definition_cards_new,
  definition_skill,
  definition_resort,
  definition_resort_reward,
  definition_resort_unlock,
  definition_track_opponent,
  definition_track_task_reward,
  definition_levels,
  definition_texts,
  definition_ranking_reward,
  definition_daily_deals,
  definition_lootbox_reward,
  definition_lootbox_chests,
  definition_clubs_lounge,
  definition_clubs_chest,
  definition_unlock_element,
  definition_adMob_speedUp_chest,
  definition_coins_for_gem,
  definition_upgrades,
  definition_events,
  definition_event_modifier,
  definition_event_reward,
  definition_interstitial_ads,
  definition_chest_unlock,
  definition_chat_settings,
};

/// The answer of the configuration query. A section that was not asked for, or did not arrive, is none.
struct ConfigDefinition {
  template <class Row>
  using Section = std::optional<std::vector<Row>>;

  Section<DefinitionCardsNew> definition_cards_new;
  Section<DefinitionSkills> definition_skill;
  Section<DefinitionResorts> definition_resort;
  Section<DefinitionResortReward> definition_resort_reward;
  Section<DefinitionResortUnlock> definition_resort_unlock;
  Section<SingleplayerOpponent> definition_track_opponent;
  Section<DefinitionRewards> definition_track_task_reward;
  Section<DefinitionLevels> definition_levels;
  Section<DefinitionLanguages> definition_texts;
  Section<DefinitionDailyDeals> definition_daily_deals;
  Section<DefinitionRankRewards> definition_ranking_reward;
  Section<DefinitionLootboxRewards> definition_lootbox_reward;
  Section<DefinitionLootboxChests> definition_lootbox_chests;
  Section<DefinitionClubsLounge> definition_clubs_lounge;
  Section<DefinitionClubsChest> definition_clubs_chest;
  Section<DefinitionUnlockableElements> definition_unlock_element;
  Section<DefinitionAds> definition_adMob_speedUp_chest;
  Section<DefinitionCoinsForGem> definition_coins_for_gem;
  Section<DefinitionUpgrades> definition_upgrades;
  Section<DefinitionEvents> definition_events;
  Section<DefinitionEventModifier> definition_event_modifier;
  Section<DefinitionEventRewards> definition_event_reward;
  Section<DefinitionInterstitialAds> definition_interstitial_ads;
  Section<DefinitionChestUnlock> definition_chest_unlock;
  Section<DefinitionChat> definition_chat_settings;
  RECORD(definition_cards_new, definition_skill, definition_resort, definition_resort_reward,
         definition_resort_unlock, definition_track_opponent, definition_track_task_reward, definition_levels,
         definition_texts, definition_daily_deals, definition_ranking_reward, definition_lootbox_reward,
         definition_lootbox_chests, definition_clubs_lounge, definition_clubs_chest,
         definition_unlock_element, definition_adMob_speedUp_chest, definition_coins_for_gem,
         definition_upgrades, definition_events, definition_event_modifier, definition_event_reward,
         definition_interstitial_ads, definition_chest_unlock, definition_chat_settings)

  /// Whether `name` names a section and that section did not arrive.
  bool Lacks(std::string_view name) const;

  /// Moves every section that arrived into `DataHolder` and its local file. False when that failed part way.
  bool ParseDataToMaps() const;
};

namespace ServerApi {

/// Fetches the named sections; "definition_texts_de" names the German texts, and unknown names are ignored.
/// `context` tells the callers apart in the error that an empty request logs.
engine::Task<ConfigDefinition> GetConfigsAsync(std::vector<std::string> getQueries, int context);

}  // namespace ServerApi
}  // namespace game
