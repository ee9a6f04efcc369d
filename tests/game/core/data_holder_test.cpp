/*
 * Feeds server JSON through ConfigDefinition and checks what arrives in DataHolder's static maps,
 * in the stored files and in the lookups built on both. ParseDataToMaps fills the maps and saves
 * the tables, and LoadPersistentData later restores them from disk. As the maps are static, a test
 * about the stored copy has to empty them before it reloads.
 */
#include "game/core/data_holder.h"

#include "engine/io/json.h"
#include "game/core/data_manipulator.h"
#include "game/core/definitions/config_definition.h"
#include "game/core/profile/resort_completed_task.h"
#include "game/core/registries/game_data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/prelude.h"
#include "support/game_test.h"

namespace game {
namespace {

using DataManipulator::Storage;
using testing::ElementsAre;
using testing::Field;

class DataHolderTest : public GameTest {
 protected:
  // Hands the parsed config back so that a test can still ask which sections it lacks.
  static ConfigDefinition Apply(std::string_view json) {
    const auto config = FromJson<ConfigDefinition>(JsonValue::Parse(json));
    EXPECT_TRUE(config.ParseDataToMaps());
    return config;
  }
};

TEST_F(DataHolderTest, CardRowsAreRenamedGroupedByLevelAndRestoredFromTheirFile) {
  // The rows come out of level order and card 52 comes twice. The later row wins, which is why its
  // speed is 40 and not 1.
  Apply(R"({"definition_cards_new": [
      {"id_card": 53, "id_skier": 1, "level": 2},
      {"id_card": 52, "id_skier": 1, "level": 1, "attribute_1": 1},
      {"id_card": 52, "id_skier": 1, "level": 1, "attribute_1": 40, "stam_max": 100, "stam_attribute_3": 7}]})");
  // Without clearing, the values left by the parse would satisfy the checks even if nothing had
  // been stored.
  DataHolder::definitionCardsMap.clear();
  DataHolder::skierKeyToDefinitionMap.clear();
  DataHolder::LoadPersistentData();

  const auto& levels = DataHolder::skierKeyToDefinitionMap.at(1);
  ASSERT_THAT(levels, ElementsAre(Field(&DefinitionCard::id_card, 52), Field(&DefinitionCard::id_card, 53)));
  // The table's names map to the fields like this: attribute_1 to speed, stam_max to stamina and
  // stam_attribute_3 to min_agility. The highest level is taken from the skier's whole group, here
  // 2.
  EXPECT_EQ(std::tuple(levels[0].speed, levels[0].stamina, levels[0].min_agility), std::tuple(40, 100, 7));
  EXPECT_EQ(levels[0].maxLevel(), 2);
}

TEST_F(DataHolderTest, AnEmptyTextsSectionDoesNotStopTheLaterOnes) {
  const ConfigDefinition config = Apply(R"({"definition_texts": [],
      "definition_unlock_element": [{"name": "daily_deals_4", "level": 9}],
      "definition_chat_settings": [{"name": "spamTime", "value": 5}]})");

  // Only the 9 comes from this JSON: "daily_deals_4" sets the fourth value.
  EXPECT_THAT(DataHolder::dailyDealLevels, ElementsAre(0, 0, 4, 9, 6, -1));
  EXPECT_THAT(DataHolder::definitionChat, ElementsAre(Field(&DefinitionChat::name, ChatSettings::spamTime)));
  EXPECT_TRUE(config.Lacks("definition_texts_en"));
  EXPECT_TRUE(config.Lacks("definition_levels"));
  EXPECT_FALSE(config.Lacks("definition_chat_settings"));
  // Not reported as lacking, although the JSON has no such entry.
  EXPECT_FALSE(config.Lacks("app_version"));
}

TEST_F(DataHolderTest, TextsReplaceOnlyTheirOwnLanguage) {
  Apply(R"({"definition_texts": [{"language": "en", "text_key": "Hi", "text": "Hello"}]})");
  Apply(R"({"definition_texts": [{"language": "de", "text_key": "Old", "text": "Alt"}]})");
  // Replaces the German texts as a whole, so "Old" disappears, while English, sent two calls
  // earlier, stays.
  Apply(R"({"definition_texts": [{"language": "de", "text_key": "Hi", "text": "Hallo"}]})");

  const auto stored = DataManipulator::Load<LanguageTexts>(Storage::DEFINITIONLANGUAGEMAP).value();
  EXPECT_THAT(stored.at("en"), ElementsAre(Field(&DefinitionLanguage::text, "Hello")));
  EXPECT_THAT(stored.at("de"), ElementsAre(Field(&DefinitionLanguage::text, "Hallo")));
}

TEST_F(DataHolderTest, ATableWithoutAReadableFileLosesItsHash) {
  Apply(R"({"definition_levels": [], "definition_events": []})");
  DataHolder::SetAppInfo(
      {{"definition_levels", "a"}, {"definition_events", "b"}, {"definition_upgrades", "c"}});
  // Each table stands for one case: the levels have a readable file, even though empty; the
  // events' file now holds a number in place of rows; the upgrades were never saved. Only the
  // first keeps its hash after loading.
  DataManipulator::Save(7, Storage::DEFINITIONEVENTS);
  DataHolder::LoadPersistentData();
  EXPECT_THAT(DataHolder::appInfo(), ElementsAre(testing::Key("definition_levels")));

  DataHolder::ClearPersistentData();
  EXPECT_TRUE(DataHolder::appInfo().empty());
}

TEST_F(DataHolderTest, ALoadoutIsPaddedUpToItsSlotAndStored) {
  const SkillKey key{3, 2, 1};
  // Skier 7 has no loadout yet, so writing slot 2 first creates empty slots 0 and 1.
  DataHolder::SetSkillForSkier(key, 7, 2);

  using Loadouts = OrderedMap<int, DataHolder::SkillLoadout>;
  EXPECT_THAT(DataManipulator::Load<Loadouts>(Storage::GEARLOADOUTS).value().at(7),
              ElementsAre(std::nullopt, std::nullopt, key));
  EXPECT_EQ(DataHolder::GetSkillForSkier(7, 2), key);
  // A slot beyond the stored ones and a skier without a loadout both read as empty, with no
  // exception.
  EXPECT_EQ(DataHolder::GetSkillForSkier(7, 3), std::nullopt);
  EXPECT_EQ(DataHolder::GetSkillForSkier(8, 0), std::nullopt);
}

TEST_F(DataHolderTest, ARunCountsOnceAndTheFirstInvitesToTheCommunity) {
  DataHolder::CountSession();
  // The second call within the same run must leave the counter at 1, the value at which the
  // community window is offered.
  DataHolder::CountSession();
  EXPECT_EQ(DataHolder::sessionCounter(), 1);
  EXPECT_TRUE(DataHolder::showCommunityWindow());
}

TEST_F(DataHolderTest, TheActiveOpponentIsTheLowestUnbeatenOne) {
  // The opponents arrive as 3, 1, 2, so taking the first row instead of the lowest task would fail
  // at once.
  Apply(R"({"definition_track_opponent": [
      {"id_track": 101, "num_task": 3}, {"id_track": 101, "num_task": 1}, {"id_track": 101, "num_task": 2}]})");
  const TrackData& track = *TrackHolder::GetTrack(101);
  for (const int task : {1, 2, 3}) {
    EXPECT_FALSE(track.allTasksDone());
    EXPECT_EQ(SingleplayerOpponent::GetActiveOpponent(101)->num_task, task);
    ResortCompletedTask::UpdateCompletedTasks(101, task);
  }
  EXPECT_EQ(SingleplayerOpponent::GetActiveOpponent(101), nullptr);
  EXPECT_TRUE(track.allTasksDone());
  // Completed tasks are kept per track: finishing 101 does not finish 102.
  EXPECT_FALSE(TrackHolder::GetTrack(102)->allTasksDone());
}

TEST_F(DataHolderTest, RegistriesFollowTheServersOrderAndReportWhatTheyLack) {
  Apply(R"({"definition_resort": [
      {"id_resort": 1, "id_track": 103}, {"id_resort": 1, "id_track": 999}, {"id_resort": 1, "id_track": 101}]})");
  // An unregistered track keeps its place as a null, so callers must expect gaps in the list.
  EXPECT_THAT(TrackHolder::GetTrackList(1),
              ElementsAre(TrackHolder::GetTrack(103), nullptr, TrackHolder::GetTrack(101)));

  EXPECT_EQ(DefinitionCard{.id_skier = 999}.specialization(), CardSpecialist::None);
  EXPECT_TRUE(GameDataHolder::GetRankMedal(1));
  EXPECT_FALSE(GameDataHolder::GetRankMedal(0));
  EXPECT_FALSE(GameDataHolder::GetRankIcon(11));
  // The list is exact: the failed lookup of rank icon 11 adds no message, unlike the skier and the
  // medal.
  EXPECT_THAT(TakeErrors(), ElementsAre("Skier (id 999) not found!", "Rank medal (position 0) not found!"));
}

}  // namespace
}  // namespace game
