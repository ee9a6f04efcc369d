/*
 * Describes each configuration section once, in a list of Table entries, and runs requests,
 * answers and local files through that list. GetConfigsAsync looks up the wanted names and asks
 * for the fields of their row records. ParseDataToMaps applies the sections that arrived, which
 * replaces the DataHolder globals and writes their files, and DefinitionTables::Restore later
 * refills the same globals from those files. Both ways rebuild the derived lookups as soon as a
 * table changes. Texts are the exception: they live only in their file and have no global here.
 */
#include "game/core/definitions/definition_tables.h"

#include "game/core/data_holder.h"
#include "game/core/data_manipulator.h"
#include "game/core/definitions/config_definition.h"
#include "game/prelude.h"
#include "game/server/server_api.h"

namespace game {
namespace {

using namespace DataHolder;
using Config = ConfigDefinition;
using enum DataManipulator::Storage;
using enum DefinitionQueries;

/// All that is done with one section.
struct Table {
  DefinitionQueries section;
  std::vector<QuerySubSection> members;
  // Must be true before apply is called, because apply dereferences the section's optional without
  // a check.
  std::function<bool(const Config&)> arrived;
  std::function<void(const Config&)> apply;
  /// False when the file is missing or unreadable.
  std::function<bool()> restore;
};

/// A section is asked for the fields of its row record.
template <class Row>
std::vector<QuerySubSection> MembersOf() {
  std::vector<QuerySubSection> members;
  // A default row is enough, since the visitor uses only the field names and ignores the values.
  const Row row;
  Row::VisitFields(row, [&](const char* name, const auto&) { members.emplace_back(name); });
  // The record doubles as the player's medal row, and only that has a mode.
  if constexpr (std::same_as<Row, DefinitionResortUnlock>) members.pop_back();
  return members;
}

/// `add` files one of the section's rows in the table, and `derive` rebuilds what depends on the table.
template <class Row, class Stored, class Add>
Table MakeTable(
    DefinitionQueries section, Config::Section<Row> Config::* rows, Stored& table,
    DataManipulator::Storage file, Add add, void (*derive)() = [] {}) {
  // Shared by apply and restore. The table has to be in place before derive runs, because derive
  // takes no arguments and reads the global itself.
  const auto replace = [&table, derive](Stored fresh) {
    table = std::move(fresh);
    derive();
  };
  // The closures keep a reference to the table and live in a static list, so only objects that
  // last as long as the program may be passed in.
  return {.section = section,
          .members = MembersOf<Row>(),
          .arrived = [rows](const Config& config) { return (config.*rows).has_value(); },
          .apply =
              [=, &table](const Config& config) {
                // Collecting into a new container drops rows that the server no longer sends, and
                // leaves the live table whole if adding a row throws.
                Stored fresh;
                for (const Row& row : *(config.*rows)) add(fresh, row);
                replace(std::move(fresh));
                // Saves the table rather than fresh, whose contents have just been moved away.
                DataManipulator::Save(table, file);
              },
          .restore =
              [=] {
                auto stored = DataManipulator::Load<Stored>(file);
                // When nothing could be loaded, the table and its derived lookups stay untouched.
                if (stored) replace(std::move(*stored));
                // Moving the contents out does not empty the optional, so this still reports
                // whether the file was readable.
                return stored.has_value();
              }};
}

constexpr auto APPEND = [](auto& list, const auto& row) { list.push_back(row); };
// The first row of a resort creates its list. Rows for resorts 1, 1 and 2 give two rows under 1
// and one under 2, in the order received.
constexpr auto BY_RESORT = [](auto& map, const auto& row) { map[row.id_resort].push_back(row); };
constexpr auto BY_TRACK = [](auto& map, const auto& row) { map[row.id_track].push_back(row); };

void AddSkill(OrderedMap<int, DefinitionSkill>& skills, const DefinitionSkills& row) {
  // Assignment rather than insertion means that the last row wins when an id comes twice.
  skills[row.id_skill] = row;
}

void AddCard(OrderedMap<int, DefinitionCard>& cards, const DefinitionCardsNew& row) {
  // The cast runs the conversion operator of DefinitionCardsNew, so the map and its file hold the
  // game's form of a card, not the server's.
  cards[row.id_card] = static_cast<DefinitionCard>(row);
}

void AddTaskReward(Groups<int, DefinitionReward>& rewards, const DefinitionRewards& row) {
  // The values are matched by position, so their order must follow the member order of
  // DefinitionReward.
  rewards[row.id_track].push_back({row.id_track, row.num_task, row.type_item, row.id_item, row.amount});
}

void AddDailyDeal(OrderedMap<int, DefinitionDailyDeal>& deals, const DefinitionDailyDeals& row) {
  // Also filled by position; a member moved in DefinitionDailyDeal must be moved here too.
  deals[row.id] = {row.id,     row.type_reward, row.id_tier,    row.id_type,
                   row.amount, row.price_coins, row.price_gems, row.id_item};
}

void AddUnlockElement(OrderedMap<std::string, int>& levels, const DefinitionUnlockableElements& row) {
  levels[row.name] = row.level;
}

/// Replaces one language in the file of all languages, which `Localisator` reads.
void StoreTexts(const Config& config) {
  const std::vector<DefinitionLanguages>& rows = *config.definition_texts;
  // The file holds all languages together, so the others are loaded first and written back
  // unchanged. With no usable file the set starts empty.
  auto languages = DataManipulator::Load<LanguageTexts>(DEFINITIONLANGUAGEMAP).value_or(LanguageTexts());
  // The first row names the language for the whole answer, so the rows must all belong to one
  // language and there must be at least one. The arrived check in MakeTextsTable ensures the
  // latter.
  std::vector<DefinitionLanguage>& texts = languages[rows.front().language];
  // Clears the old texts through a reference into languages, so keys that the server dropped
  // disappear as well. An answer in "de" replaces the German list and leaves "en" alone.
  texts.clear();
  for (const DefinitionLanguages& row : rows) texts.push_back({row.text_key, row.text});
  DataManipulator::Save(languages, DEFINITIONLANGUAGEMAP);
}

// Built by hand because there is no global table to fill. An empty section counts as not arrived,
// which protects StoreTexts from reading a first row that does not exist. Restore has nothing to
// load and reports success, so texts never appear among the missing sections.
Table MakeTextsTable() {
  return {
      .section = definition_texts,
      .members = MembersOf<DefinitionLanguages>(),
      .arrived =
          [](const Config& config) { return config.definition_texts && !config.definition_texts->empty(); },
      .apply = StoreTexts,
      .restore = [] { return true; }};
}

/// In the order in which they are applied.
const std::vector<Table>& Tables() {
  // clang-format off
  static const std::vector<Table> tables{
    MakeTable(definition_resort, &Config::definition_resort, definitionResorts, DEFINITIONRESORTSMAP, APPEND,
              ProcessResortsDefinition),
    MakeTable(definition_resort_reward, &Config::definition_resort_reward, definitionResortRewardMap,
              DEFINITIONRESORTREWARD, BY_RESORT),
    MakeTable(definition_skill, &Config::definition_skill, definitionSkillsMap, DEFINITIONGEARSMAP, AddSkill,
              ProcessSkillDefinitionData),
    MakeTable(definition_cards_new, &Config::definition_cards_new, definitionCardsMap, DEFINITIONCARDSMAP,
              AddCard, ProcessCardDefinitionData),
    MakeTable(definition_track_opponent, &Config::definition_track_opponent, definitionOpponentsMap,
              DEFINITIONOPPONENT, BY_TRACK),
    MakeTable(definition_track_task_reward, &Config::definition_track_task_reward, definitionRewardsMap,
              DEFINITIONREWARDSMAP, AddTaskReward),
    MakeTextsTable(),
    MakeTable(definition_resort_unlock, &Config::definition_resort_unlock, definitionResortUnlock,
              DEFINITIONRESORTUNLOCK, APPEND),
    MakeTable(definition_levels, &Config::definition_levels, definitionLevels, DEFINITIONLEVELDATA, APPEND),
    MakeTable(definition_clubs_lounge, &Config::definition_clubs_lounge, definitionClubsLounge,
              DEFINITIONCLUBLOUNGES, APPEND),
    MakeTable(definition_clubs_chest, &Config::definition_clubs_chest, definitionClubsChest,
              DEFINITIONCLUBSCHEST, APPEND),
    MakeTable(definition_ranking_reward, &Config::definition_ranking_reward, definitionRankRewards,
              DEFINITIONRANKINGREWARDS, APPEND),
    MakeTable(definition_lootbox_reward, &Config::definition_lootbox_reward, definitionLootboxRewards,
              DEFINITIONLOOTBOXREWARDS, APPEND),
    MakeTable(definition_lootbox_chests, &Config::definition_lootbox_chests, definitionLootboxChests,
              DEFINITIONLOOTBOXCHESTS, APPEND),
    MakeTable(definition_daily_deals, &Config::definition_daily_deals, definitionDailyDealsMap,
              DEFINITIONDAILYDEALSMAP, AddDailyDeal),
    MakeTable(definition_unlock_element, &Config::definition_unlock_element, unlockElements,
              DEFINITIONUNLOCKELEMENT, AddUnlockElement, ProcessUnlockElements),
    MakeTable(definition_adMob_speedUp_chest, &Config::definition_adMob_speedUp_chest, definitionAds,
              DEFINITIONADS, APPEND),
    MakeTable(definition_coins_for_gem, &Config::definition_coins_for_gem, definitionCoinsForGems,
              DEFINITIONCOINSFORGEM, APPEND),
    MakeTable(definition_event_reward, &Config::definition_event_reward, definitionEventRewards,
              DEFINITIONEVENTREWARDS, APPEND),
    MakeTable(definition_events, &Config::definition_events, definitionEvents, DEFINITIONEVENTS, APPEND),
    MakeTable(definition_event_modifier, &Config::definition_event_modifier, definitionEventModifiers,
              DEFINITIONEVENTMODIFIERS, APPEND),
    MakeTable(definition_interstitial_ads, &Config::definition_interstitial_ads, definitionInterstitialDelay,
              DEFINITIONINTERSTITIAL, APPEND),
    MakeTable(definition_upgrades, &Config::definition_upgrades, definitionUpgrades, DEFINITIONUPGRADES, APPEND),
    MakeTable(definition_chest_unlock, &Config::definition_chest_unlock, definitionChestUnlock,
              DEFINITIONCHESTUNLOCK, APPEND),
    MakeTable(definition_chat_settings, &Config::definition_chat_settings, definitionChat,
              DEFINITIONCHATSETTINGS, APPEND),
  };
  // clang-format on
  return tables;
}

/// Null for a name that is no section's.
const Table* FindTable(std::string_view name) {
  // Text sections carry a language suffix that the enum lacks, so "definition_texts_de" is reduced
  // to the common name before the search.
  if (name.find(DefinitionTables::TEXTS) != std::string_view::npos) name = DefinitionTables::TEXTS;
  const auto table =
      std::ranges::find(Tables(), name, [](const Table& each) { return EnumName(each.section); });
  // The pointer stays valid for the rest of the run, since the list is static and constant.
  return table == Tables().end() ? nullptr : &*table;
}

}  // namespace

std::vector<std::string> DefinitionTables::Restore() {
  std::vector<std::string> missing;
  for (const Table& table : Tables()) {
    // A failure does not end the loop, so one unreadable file does not keep the other tables from
    // loading. The names returned are those that key the hashes, which lets LoadPersistentData
    // erase them directly.
    if (!table.restore()) missing.push_back(EnumName(table.section));
  }
  return missing;
}

bool ConfigDefinition::Lacks(std::string_view name) const {
  const Table* table = FindTable(name);
  // An unknown name is not reported as lacking, so false does not prove that the section exists.
  return table && !table->arrived(*this);
}

bool ConfigDefinition::ParseDataToMaps() const try {
  for (const Table& table : Tables()) {
    // If one apply throws, the tables before it stay replaced and the ones after it keep their old
    // rows.
    if (table.arrived(*this)) table.apply(*this);
  }
  return true;
} catch (const std::exception& failure) {
  Log::Error("Error parsing definitions: {}", failure.what());
  return false;
}

Task<ConfigDefinition> ServerApi::GetConfigsAsync(std::vector<std::string> getQueries, int context) {
  constexpr size_t LANGUAGE_CODE_LENGTH = 2;
  std::vector<QuerySubSection> sections;
  std::string language;
  for (const std::string& name : getQueries) {
    const Table* table = FindTable(name);
    if (!table) continue;
    // Sends the section's own name without the language suffix, along with the fields to return.
    sections.emplace_back(EnumName(table->section), Arguments(), table->members);
    // Takes the last two characters, so "definition_texts_de" gives "de". The query has a single
    // language argument, so a request should name only one text section; a later one would
    // overwrite the language.
    if (table->section == definition_texts) language = name.substr(name.size() - LANGUAGE_CODE_LENGTH);
  }
  if (sections.empty()) {
    Log::Error("EMPTY configDefinition from context {}. Request won't be sent", context);
    // Returns a configuration in which no section arrived, which ParseDataToMaps accepts without
    // changing a table.
    co_return ConfigDefinition();
  }
  const QuerySubSection config{"configDefinition", {{"language", language}}, sections};
  co_return ReadFirst<ConfigDefinition>(co_await MakeRequestAsync(Query(config)), "configDefinition");
}

}  // namespace game
