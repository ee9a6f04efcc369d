#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/core/definitions/card_definitions.h"
#include "game/core/definitions/club_definitions.h"
#include "game/core/definitions/economy_definitions.h"
#include "game/core/definitions/event_definitions.h"
#include "game/core/definitions/resort_definitions.h"
#include "game/core/settings_data.h"
#include "game/race/player.h"

/// Everything global that is not the player's profile. It lasts through an application restart.
namespace game::DataHolder {

template <class Key, class Row>
using Groups = engine::OrderedMap<Key, std::vector<Row>>;

// The server's definition tables. Only start-up replaces them, while no screen exists, so a screen may keep a
// pointer to a row.

extern engine::OrderedMap<int, DefinitionCard> definitionCardsMap;    ///< By `id_card`.
extern Groups<int, DefinitionCard> skierKeyToDefinitionMap;           ///< By skier, lowest level first.
extern engine::OrderedMap<int, DefinitionSkill> definitionSkillsMap;  ///< By `id_skill`.
extern Groups<SkillKey, DefinitionSkill> skillKeyToDefinitionMap;     ///< By family, lowest level first.
extern std::vector<DefinitionResorts> definitionResorts;
extern Groups<int, DefinitionResort> definitionResortsMap;             ///< By resort.
extern Groups<int, DefinitionResortReward> definitionResortRewardMap;  ///< By resort.
extern std::vector<DefinitionResortUnlock> definitionResortUnlock;
extern Groups<int, SingleplayerOpponent> definitionOpponentsMap;  ///< By track.
extern Groups<int, DefinitionReward> definitionRewardsMap;        ///< By track.
extern std::vector<DefinitionLevels> definitionLevels;
extern std::vector<DefinitionClubsLounge> definitionClubsLounge;
extern std::vector<DefinitionClubsChest> definitionClubsChest;
extern std::vector<DefinitionRankRewards> definitionRankRewards;
extern std::vector<DefinitionLootboxRewards> definitionLootboxRewards;
extern std::vector<DefinitionLootboxChests> definitionLootboxChests;
extern engine::OrderedMap<int, DefinitionDailyDeal> definitionDailyDealsMap;  ///< By `deal_id`.
extern engine::OrderedMap<std::string, int> unlockElements;  ///< The player level that opens each feature.
extern std::vector<DefinitionAds> definitionAds;
extern std::vector<DefinitionCoinsForGem> definitionCoinsForGems;
extern std::vector<DefinitionEvents> definitionEvents;
extern std::vector<DefinitionEventModifier> definitionEventModifiers;
extern std::vector<DefinitionEventRewards> definitionEventRewards;
extern std::vector<DefinitionInterstitialAds> definitionInterstitialDelay;
extern std::vector<DefinitionUpgrades> definitionUpgrades;
extern std::vector<DefinitionChestUnlock> definitionChestUnlock;
extern std::vector<DefinitionChat> definitionChat;

/// The player level that opens each slot of the daily deals; -1 where joining a club opens it.
extern std::array<int, 6> dailyDealLevels;

// Each rebuilds what is derived from a table that has just been replaced.
void ProcessCardDefinitionData();
void ProcessSkillDefinitionData();
void ProcessResortsDefinition();
void ProcessUnlockElements();

/// A resort's tracks in their order; empty for an unknown resort.
std::span<const DefinitionResort> GetResortTracks(int resortId);

// The player's progress, which the profile loads. It is never stored on the device.

extern Groups<int, int> completedTasks;  ///< The beaten task numbers of each track.
extern std::set<int> unlockedResorts;

// Settings and device memory. A setter writes its file at once. `AudioManager` holds the switches
// for music and effects.

/// Restores the settings and the definition tables. A table without a readable file loses its entry in
/// `appInfo`, so that it is fetched again.
void LoadPersistentData();

/// Deletes every local file and forgets which tables they held.
void ClearPersistentData();

bool VibrationSettings();
void SetVibrationSettings(bool enabled);

std::string selectedLanguage();
void SetSelectedLanguage(const std::string& code);

SettingsData settingsData();
void SetSettingsData(const SettingsData& settings);

/// The server's hash of each stored table, by section name.
using AppInfoMap = engine::OrderedMap<std::string, std::string>;
const AppInfoMap& appInfo();
void SetAppInfo(AppInfoMap hashes);

/// The oldest version that the server allowed when it last turned this one away.
std::optional<std::string> appVersion();
void SetAppVersion(const std::string& version);

/// None on the first run and after the local files were wiped.
std::optional<std::string> lastRunVersion();
void SetLastRunVersion(const std::string& version);

int sessionCounter();
/// Counts this run of the program, once however often it is called.
void CountSession();

bool showCommunityWindow();
void SetShowCommunityWindow(bool show);

bool ShowReviewWindow();
void SetShowReviewWindow(bool show);

/// A skier's skill slots in order; it may be shorter than the skier has slots.
using SkillLoadout = std::vector<std::optional<SkillKey>>;
SkillLoadout GetSkillsForSkier(int skierId);
std::optional<SkillKey> GetSkillForSkier(int skierId, int slot);
void SetSkillForSkier(std::optional<SkillKey> key, int skierId, int slot);

/// The skier last chosen for each track.
const engine::OrderedMap<int, int>& skierTrackSelection();
void SetSkierForTrack(int trackId, int skierId);

// Values that one screen hands to the next.

extern std::shared_ptr<Player> currentUserPlayer;
extern std::shared_ptr<Opponent> currentOpponentPlayer;
extern std::string welcome_message;  ///< The home screen shows it once and clears it.
extern int chestsFullDialogOpened;   ///< Times in this run.

}  // namespace game::DataHolder
