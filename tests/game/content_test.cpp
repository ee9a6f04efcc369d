/*
 * Cross-checks the installed content against the game's registries and the local server's tables,
 * so that a name used on one side and absent from the other fails here. The fixture mounts the
 * bundles and gathers the text keys before each test body, and the tests then follow names from
 * tables to registries, from registries back to tables, and from both to files. Most checks are
 * non-fatal, so one run can list many gaps. The fatal ones stand where later lines dereference the
 * result, or where a short list would let the loops pass without checking anything.
 */
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "engine/data/assets.h"
#include "engine/io/zip_source.h"
#include "engine/render/sprite.h"
#include "game/clubs/club_logos.h"
#include "game/core/registries/game_data_holder.h"
#include "game/core/registries/track_holder.h"
#include "game/ui/text/localized_text_mesh.h"
#include "local_server/world/world.h"
#include "support/engine_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes of an archive free of newline translation. A file that cannot be
// opened gives an empty string, not an exception, so the failure shows in whatever the caller does
// with the text.
std::string Contents(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

/// The first group of every match in `text`.
std::set<std::string> Matches(const std::string& text, const std::string& marker, const std::regex& pattern) {
  std::set<std::string> found;
  // The marker is found by plain search and the pattern is tried only on the 100 characters behind
  // it. With the marker "use: ", the text "use: Events/RewardRow" yields "Events/RewardRow".
  // Repeated names collapse in the set.
  for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
    std::smatch match;
    const std::string rest = text.substr(at + marker.size(), 100);
    // The match has to begin directly behind the marker. Without this flag a marker followed by
    // something else would pick up the next fitting piece of text further on.
    if (std::regex_search(rest, match, pattern, std::regex_constants::match_continuous))
      found.insert(match[1]);
  }
  return found;
}

/// Everything that ships, with every bundle mounted.
class ShippedContent : public EngineTest {
 protected:
  // Runs anew for every test, after the base fixture and after `world` and the other members have
  // been initialised.
  ShippedContent() {
    const fs::path content = Assets::InstallFolder() / "content";
    for (const auto& file : fs::directory_iterator(content / "bundles")) {
      // A file that gives no bundle is passed over here. A track that names it fails later, when
      // its bundle is looked up in the map.
      if (const auto bundle = ZipSource::Open(Contents(file))) {
        Assets::Mount(bundle);
        bundles[file.path().filename()] = bundle;
      }
    }
    for (const auto& file : fs::directory_iterator(content / "texts")) {
      const Node texts = Node::Parse(Contents(file), file.path().filename());
      // The keys of all languages go into one set. A key that only one language has is therefore
      // enough to satisfy a label, and the comparison of each language with this union is left to
      // the last test.
      for (const Node& text : texts.Entries()) textKeys.insert(text.key);
    }
  }

  // Loading and instantiating is itself the check: a name that cannot be resolved surfaces as a
  // DataError, which is left to the caller. Labels without a key are accepted; a key without a
  // text is a plain expectation failure and throws nothing.
  void ExpectToBuild(const std::string& path) {
    const Ref<Object> root = InstantiateInactive(Template::LoadFile(path));
    for (const auto& label : root->GetAllInChildren<LocalizedTextMesh>()) {
      EXPECT_TRUE(label->Key().empty() || textKeys.contains(label->Key()))
          << path << " lacks the text " << label->Key();
    }
  }

  std::set<std::string> textKeys;
  // Keyed by file name, which a track's assetBundleName has to equal exactly.
  std::map<std::string, std::shared_ptr<const AssetSource>> bundles;
  /// The tables as the server works them out.
  const local_server::World world{Assets::InstallFolder() / "content"};
};

TEST_F(ShippedContent, EveryTemplateAndSceneResolvesItsFieldsHandlersPicturesSoundsAndTexts) {
  std::vector<std::string> paths = Assets::List("templates/");
  std::ranges::copy(Assets::List("scenes/"), std::back_inserter(paths));
  // An empty or nearly empty listing would make the loops below succeed without building anything.
  ASSERT_GT(paths.size(), 50u);

  // A fragment may name objects and handlers of whatever includes it, and is checked as part of that.
  const std::regex name(R"(([\w/]+))");
  std::set<std::string> fragments;
  for (const std::string& path : paths) {
    // "use: Events/RewardRow" marks "templates/Events/RewardRow.yaml" as a fragment. All files are
    // read before any is built, because a fragment may be listed ahead of the file that includes
    // it.
    for (const auto& used : Matches(Assets::Read(path), "use: ", name))
      fragments.insert("templates/" + used + ".yaml");
  }
  for (const std::string& path : paths) {
    // The catch sits inside the loop, so one broken file does not hide the next. Only a DataError
    // from a fragment is forgiven; a text that a fragment lacks is still reported.
    try {
      ExpectToBuild(path);
    } catch (const DataError& error) {
      EXPECT_TRUE(fragments.contains(path)) << error.what();
    }
  }
}

TEST_F(ShippedContent, EveryKeyThatTheCodeTranslatesHasAText) {
  // The argument must be one whole literal, closed by a comma or a parenthesis: Translate("Hi")
  // gives Hi, while Translate("a" + x) is skipped since its key is known only at run time. The raw
  // string needs its own delimiter because the pattern itself contains a parenthesis followed by a
  // quote.
  const std::regex key(R"re("([^"]+)"[,)])re");
  for (const auto& file : fs::recursive_directory_iterator(Assets::InstallFolder() / GAME_SOURCES)) {
    if (file.path().extension() != ".cpp") continue;
    for (const std::string& used : Matches(Contents(file), "Translate(", key)) {
      EXPECT_TRUE(textKeys.contains(used)) << file.path().filename() << " lacks the text " << used;
    }
  }
}

/// The kind and the id of every reward that a table names, however deep, in any of the tables' spellings.
void CollectRewards(const local_server::Json& json,
                    std::vector<std::pair<local_server::Json, local_server::Json>>& rewards) {
  // Both names of a spelling must be present in the same object: {"reward": 2, "id_item": 7} adds
  // the pair (2, 7). The values stay JSON and are converted by the test that reads them.
  for (const auto& [kind, id] :
       {std::pair("reward", "id_item"), {"type_item", "id_item"}, {"type_reward", "id_reward"}}) {
    if (json.is_object() && json.contains(kind) && json.contains(id))
      rewards.emplace_back(json.at(kind), json.at(id));
  }
  // The search also goes on below an object that has just matched, so rewards nested inside a
  // reward are found. Scalars end the recursion.
  if (json.is_structured()) {
    for (const auto& value : json) CollectRewards(value, rewards);
  }
}

TEST_F(ShippedContent, EveryResortAndTrackHasItsRegistryEntryPanoramaBundleSceneryAndOpponents) {
  using local_server::Json;
  std::set<int> tableTracks;
  for (const local_server::Resort& resort : world.resorts) {
    const game::Resort* shown = GameDataHolder::GetResort(resort.id);
    // Fatal, because `shown` is dereferenced throughout the rest of the loop.
    ASSERT_TRUE(shown) << "resort " << resort.id;
    EXPECT_EQ(static_cast<int>(shown->trackMode), resort.mode) << shown->resortName;
    for (const std::string& picture :
         {shown->unlockedResortImage, shown->lockedResortImage, shown->resortFlagImage}) {
      EXPECT_TRUE(Sprite::Exists(picture)) << picture;
      EXPECT_TRUE(bundles.at(game::Resort::allResortsAssetBundleName)->Contains("art/" + picture + ".png"))
          << picture;
    }
    // A resort that is coming soon has a map and no slopes yet.
    if (resort.tracks.empty()) continue;
    EXPECT_TRUE(Assets::Exists("templates/ResortPanoramas/" + shown->internalResortName + ".yaml"))
        << shown->resortName;
    EXPECT_TRUE(Assets::Exists("scenery/" + shown->internalResortName + ".yaml")) << shown->resortName;

    for (const int id : resort.tracks) {
      tableTracks.insert(id);
      const TrackData* track = TrackHolder::GetTrack(id);
      ASSERT_TRUE(track) << "track " << id;
      const local_server::Track& rules = *world.FindTrack(id);
      EXPECT_EQ(track->discipline, rules.discipline) << track->trackName;
      std::string path = "templates/Tracks/" + track->prefabName + ".yaml";
      // A track loaded from a bundle has the bundle's name as an extra folder in its path. It must
      // be in that very bundle, while the check below only asks whether any mounted source has it.
      if (track->loadType == TrackData::TrackLoadType::AssetBundle) {
        ASSERT_TRUE(bundles.contains(track->assetBundleName)) << track->trackName;
        path = "templates/Tracks/" + track->assetBundleName + "/" + track->prefabName + ".yaml";
        EXPECT_TRUE(bundles.at(track->assetBundleName)->Contains(path)) << path;
      }
      ASSERT_TRUE(Assets::Exists(path)) << path;
      // The theme ties a slope to its resort: it must be the same internal name that the panorama
      // and scenery files carry.
      EXPECT_EQ(Node::Load(path).At("Course").At("theme").Text(), shown->internalResortName) << path;

      // Tasks count from 1, and a track needs an opponent with a recorded ghost for each of the
      // three.
      for (int task = 1; task <= 3; ++task) {
        const Json* opponent =
            world.FindRow("definition_track_opponent", {{"id_track", id}, {"num_task", task}});
        ASSERT_TRUE(opponent) << track->trackName << " task " << task;
        EXPECT_FALSE(opponent->at("ghost").get<std::string>().empty())
            << track->trackName << " task " << task;
      }
      // The cups' rivals race the other recorded runs.
      EXPECT_GE(rules.runs.size(), 6u) << track->trackName;
      for (const local_server::Run& run : rules.runs) EXPECT_FALSE(run.ghost.empty()) << track->trackName;
    }
  }
  // The opposite direction: a registered track must be reachable through a resort's table. Tracks
  // that the server files under resort 0 are exempt as tutorials.
  for (const TrackData& track : TrackHolder::instance().tracksArray) {
    const bool tutorial = world.FindTrack(track.trackId) && world.FindTrack(track.trackId)->resort == 0;
    EXPECT_TRUE(tableTracks.contains(track.trackId) || tutorial) << track.trackName << " is in no resort";
  }
}

TEST_F(ShippedContent, EverySkierSkillChestTierRankDivisionModifierLogoAndRewardIsRegistered) {
  using local_server::Json;
  using local_server::RewardType;
  // An item's type is a skier's id for cards and a skill's id for the other kinds. The sets are
  // filled from the tables and later compared with the registries in both directions.
  std::set<int> skiers, skills;
  for (const auto& [key, item] : world.items) {
    (item.kind == RewardType::Cards ? skiers : skills).insert(item.type);
    EXPECT_TRUE(GameDataHolder::GetTier(item.tier)) << item.id;
    // A resort without tracks counts as unreachable, so an item tied to it could not be won.
    const local_server::Resort* resort = world.FindResort(item.resort);
    EXPECT_TRUE(resort && !resort->tracks.empty()) << item.id << " comes with no resort that can be reached";
  }
  for (const Json& row : world.File("skiers").at("skiers")) {
    const SkierInfo* skier = GameDataHolder::GetSkier(row.at("id"));
    ASSERT_TRUE(skier) << "skier " << row.at("id");
    EXPECT_TRUE(
        EqualsIgnoringCase(EnumName(skier->specialization), row.at("specialization").get<std::string>()))
        << skier->skierName;
  }
  for (const SkierInfo& skier : GameDataHolder::instance().skiers)
    EXPECT_TRUE(skiers.contains(skier.id)) << skier.skierName << " has no card";
  for (const int skill : skills) EXPECT_TRUE(GameDataHolder::GetSkillInfo(skill)) << "skill " << skill;
  for (const SkillInfo& skill : GameDataHolder::instance().skills)
    EXPECT_TRUE(skills.contains(skill.skillId)) << skill.skillName << " is in no table";

  for (const Json& chest : world.Rows("definition_lootbox_chests"))
    EXPECT_TRUE(GameDataHolder::GetChestInfo(chest.at("rarity"))) << chest;
  EXPECT_EQ(world.Rows("definition_levels").size(), GameDataHolder::instance().ranks.size());
  EXPECT_EQ(world.File("leagues").at("divisions").size(), GameDataHolder::instance().divisions.size());
  // Divisions are looked up from 1, so the loop includes the size itself.
  for (size_t division = 1; division <= GameDataHolder::instance().divisions.size(); ++division)
    EXPECT_TRUE(GameDataHolder::GetDivision(static_cast<int>(division))) << division;
  std::set<int> modifiers;
  for (const Json& modifier : world.Rows("definition_event_modifier"))
    modifiers.insert(modifier.at("type").get<int>());
  // Several rows may share a type. The set counts each type once, to match the registry's one
  // entry per type.
  EXPECT_EQ(modifiers.size(), GameDataHolder::instance().eventModifiers.size());
  for (const int type : modifiers)
    EXPECT_TRUE(GameDataHolder::GetEventModifierIcon(type)) << "modifier " << type;
  for (const Json& club : world.File("clubs").at("clubs")) {
    const int logo = club.at("id_logo");
    // Id 0 is refused even though the list has such an index: with 10 sprites the valid ids are 1
    // to 9. The signed size keeps the comparison with an int free of unsigned conversion.
    EXPECT_TRUE(logo > 0 && logo < std::ssize(ClubLogos::instance().logoSprites)) << club;
  }

  std::vector<std::pair<Json, Json>> rewards;
  for (const auto& [name, section] : world.sections) CollectRewards(section.rows, rewards);
  CollectRewards(world.File("progress"), rewards);
  ASSERT_GT(rewards.size(), 20u);
  for (const auto& [kindName, id] : rewards) {
    const RewardType kind = kindName;
    // Only cards, skills and chests have their id looked up; a reward of another kind passes
    // without a check.
    if (kind == RewardType::Cards || kind == RewardType::Skill) {
      EXPECT_TRUE(world.FindItem(kind, id)) << kindName << " " << id;
    } else if (kind == RewardType::Chests) {
      EXPECT_TRUE(world.FindRow("definition_lootbox_chests", {{"rarity", id}})) << "chest " << id;
    }
  }
}

/// Every value of a `picture`, `side_picture` or `chest_pictures` in the shop's table, however deep.
void CollectPictures(const local_server::Json& json, std::set<std::string>& pictures) {
  if (json.is_object()) {
    for (const auto& [key, value] : json.items()) {
      // The suffix also covers "side_picture". A name that ends in "pictures" does not end in
      // "picture", so a list never reaches the conversion to a single string.
      if (key.ends_with("picture")) pictures.insert(value.get<std::string>());
      if (key.ends_with("pictures")) {
        for (const auto& picture : value) pictures.insert(picture.get<std::string>());
      }
    }
  }
  if (json.is_structured()) {
    for (const auto& value : json) CollectPictures(value, pictures);
  }
}

TEST_F(ShippedContent, EveryPictureThatTheShopNamesIsServed) {
  std::set<std::string> pictures;
  CollectPictures(world.File("shop"), pictures);
  ASSERT_GT(pictures.size(), 10u);
  // The table's value is used as the file name unchanged, so it has to include the extension.
  for (const std::string& picture : pictures)
    EXPECT_TRUE(fs::exists(Assets::InstallFolder() / "content/pictures" / picture)) << picture;
}

TEST_F(ShippedContent, EveryTextKeyThatARegistryNamesIsInEveryLanguageAndEverySoundIsPacked) {
  std::set<std::string> keys;
  const GameDataHolder& data = GameDataHolder::instance();
  for (const SkierInfo& skier : data.skiers) keys.insert(skier.skierName);
  for (const SkillInfo& skill : data.skills) {
    std::string key = skill.skillName;
    // A skill's text key is its name without spaces: "Snow Plow" asks for "SnowPlow" and
    // "SnowPlow_description".
    std::erase(key, ' ');
    keys.insert({key, key + "_description"});
  }
  for (const ChestInfo& chest : data.chests) keys.insert(chest.textKey);
  for (const TierData& tier : data.tiers) keys.insert(tier.tierNameId);
  for (const TrackType& type : data.trackTypes) keys.insert(type.translateId);
  for (const Division& division : data.divisions) keys.insert(division.translateId);
  for (const RankInfo& rank : data.ranks) keys.insert(rank.rankName);
  keys.insert({data.coinsHeader, data.gemsHeader});

  for (const char* language : {"en", "de", "fr"}) {
    // Collected per language, so that a key missing from one is not covered by another. Since
    // `textKeys` is the union of the text files, equality with it means that no language falls
    // short.
    std::set<std::string> translated;
    for (const auto& row : world.texts.at(language).Rows())
      translated.insert(row.at("text_key").get<std::string>());
    for (const std::string& key : keys) EXPECT_TRUE(translated.contains(key)) << language << " lacks " << key;
    // And no language has a text that another lacks.
    EXPECT_EQ(translated, textKeys) << language;
  }

  const Node clips = Node::Load("registries/audio_library.yaml");
  // The entry's value names the sound file; its key serves only to identify the entry in a
  // failure.
  for (const Node& clip : clips.Entries())
    EXPECT_TRUE(Assets::Exists("sounds/" + clip.Text() + ".wav")) << clip.key;
}

}  // namespace
}  // namespace game
