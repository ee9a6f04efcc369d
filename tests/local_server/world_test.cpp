/*
 * Tests what World loads, from the game's own content and from small variations of it, and what
 * LocalServer hands out from it. Tests that only read open DefaultContentDir, while those that
 * write work on an EditableContent copy. They write their files before they build the World or
 * LocalServer that is to read them.
 */
#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define QUORVANE_HEAP_IS_SANITIZED
#endif
#endif

#include "local_server/server_fixture.h"
#include "local_server/world/race_time.h"

namespace local_server {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// The game's tables, in a folder that a test may edit.
struct EditableContent : ScratchFolder {
  // Without a recursive option, copy takes only the files directly in the tables folder, not its
  // subfolders. No texts come along either, so a test writes the ones it needs.
  EditableContent() { std::filesystem::copy(DefaultContentDir() / "tables", path / "tables"); }
};

// The result is a set because set_difference needs both of its inputs sorted.
std::set<std::string> TextKeys(const World& world, const std::string& language) {
  std::set<std::string> keys;
  for (const Json& row : world.texts.at(language).Rows()) keys.insert(row.at("text_key").get<std::string>());
  return keys;
}

TEST(World, HasEverySectionAndEachTextInEveryLanguage) {
  const World world(DefaultContentDir());
  EXPECT_EQ(world.sections.size(), 24);  // besides the texts
  for (const auto& [name, section] : world.sections) EXPECT_FALSE(section.rows.empty()) << name;

  // English is the yardstick, so a key that only German or French has goes unnoticed. Keys that
  // quests and modifiers refer to are added, so English itself can also turn out incomplete.
  std::set<std::string> needed = TextKeys(world, "en");
  for (const Json& quest : world.File("quests").at("quests"))
    needed.insert(quest.at("text").get<std::string>());
  for (const Json& modifier : world.Rows("definition_event_modifier")) {
    for (const char* column : {"name_key", "description_key"})
      needed.insert(modifier.at(column).get<std::string>());
  }
  for (const char* language : {"en", "de", "fr"}) {
    std::vector<std::string> missing;
    std::ranges::set_difference(needed, TextKeys(world, language), std::back_inserter(missing));
    EXPECT_THAT(missing, ElementsAre()) << language;
  }
}

TEST(World, OpponentsGetFasterWithinWhatTheirTrackAllowsAndEveryResortCanBeEarned) {
  const World world(DefaultContentDir());
  std::map<int, int> medalsByMode;
  for (const Resort& resort : world.resorts) {
    // The opponents of resorts listed earlier in the same mode must yield the medals that this one
    // asks for, so the order of the resorts matters. Each track adds three: after one resort with
    // 4 tracks the next may ask for at most 12, and the first with tracks for 0.
    if (!resort.tracks.empty()) EXPECT_LE(resort.medals, medalsByMode[resort.mode]) << resort.id;
    for (const int track : resort.tracks) {
      std::optional<int> previous;
      for (int task = 1; task <= 3; ++task) {
        const Json* opponent =
            world.FindRow("definition_track_opponent", {{"id_track", track}, {"num_task", task}});
        ASSERT_TRUE(opponent) << track;
        const int time = ParseRaceTime(opponent->at("finalTime").get<std::string>()).value();
        // The first opponent is compared with itself. Later ones may tie with the one before, but
        // not be slower.
        EXPECT_LE(time, previous.value_or(time)) << track;
        EXPECT_TRUE(world.FindTrack(track)->Allows(time)) << track;
        previous = time;
        ++medalsByMode[resort.mode];
      }
    }
  }
}

TEST(World, AHashChangesWithItsOwnContentOnly) {
  const EditableContent content;
  content.Write("texts/a.yaml", R"(Go: {en: "Go", de: "Los"})");
  const auto rows = [&] {
    const Json answer =
        Json::parse(LocalServer({.contentDir = content.path}).Ask(0, "{ appInfo { name value } }"));
    return answer.at("data").at("appInfo");
  };
  const Json before = rows();
  content.Write("texts/a.yaml", R"(Go: {en: "Go", de: "Auf"})");
  content.Write("tables/ads.yaml", "definition_interstitial_ads: [{milestone: 1, delay: 7}]");

  std::vector<std::string> changed;
  for (const Json& row : rows()) {
    // Whole rows are compared, so a name whose value differs counts as changed.
    if (std::ranges::count(before, row) == 0) changed.push_back(row.at("name"));
  }
  EXPECT_THAT(changed, ElementsAre("definition_interstitial_ads", "definition_texts_de"));
}

TEST(World, TwoFilesMayShareAKeyOnlyWithTheSameTexts) {
  const EditableContent content;
  content.Write("texts/a.yaml", R"(Go: {en: "Go"})");
  content.Write("texts/b.yaml", R"(Go: {en: "Go"})");
  EXPECT_EQ(World(content.path).texts.at("en").Rows().size(), 1);
  content.Write("texts/c.yaml", R"(Go: {en: "Run"})");
  EXPECT_THAT([&] { World{content.path}; },
              testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("a.yaml"), HasSubstr("c.yaml"))));
}

/// What the program holds on its heap.
size_t HeapInUse() {
#ifdef QUORVANE_HEAP_IS_SANITIZED
  // The sanitizer replaces malloc, so glibc's own figures would miss its blocks.
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped separately and counted only in hblkhd.
  return heap.uordblks + heap.hblkhd;
#endif
}

TEST(World, HoldsItsTextsInLittleMoreRoomThanTheJsonThatItSends) {
  World world(DefaultContentDir());
  size_t sent = 0;
  for (const auto& [_, texts] : world.texts) sent += texts.Rows().dump().size();
  // Read after the loop, when the dumped strings are freed again, so that the drop after clear()
  // is the texts' share. For 2,000,000 bytes of JSON it must stay below 3,000,000.
  const size_t held = HeapInUse();
  world.texts.clear();
  EXPECT_LT(held - HeapInUse(), sent * 3 / 2);
}

TEST(World, OpponentsAreRecordedRunsUnlessADeveloperReplacesThem) {
  const EditableContent content;
  // The run with skill 0 comes second here, yet is served as the first task, and the bare number
  // 9.5 arrives as a string.
  content.Write("tables/runs/101.yaml", R"(
    - {skill: 1, time: "00:00:25.10", splits: "8.1;16.2", ghost: RkFTVA==}
    - {skill: 0, time: "00:00:31.00", splits: 9.5, ghost: U0xPVw==})");
  LocalServer server({.contentDir = content.path});
  const auto ask = [&](const std::string& document) {
    return Json::parse(server.Ask(0, document)).at("data");
  };
  const auto state = [&] {
    Json data = ask(R"({ appInfo(name: "definition_track_opponent") { value }
                         configDefinition { definition_track_opponent { finalTime splitTime ghost } } })");
    return std::pair(data["appInfo"], data["configDefinition"][0]["definition_track_opponent"][0]);
  };
  const std::string replace = R"({ unityTool(model: "track_opponent", id_track: 101, num_task: 1, id_card: 52,
                                             time: "00:00:40.00", splitTime: "1;2", ghost: "TkVX") { result } })";
  const auto authored = state();
  EXPECT_EQ(authored.second, R"({"finalTime": "00:00:31.00", "splitTime": "9.5", "ghost": "U0xPVw=="})"_json);
  EXPECT_EQ(ask(replace)["unityTool"], Result(false));
  EXPECT_EQ(state(), authored);

  server.ChangeSettings([](Settings& settings) { settings.developerTools = true; });
  std::string tooFast = replace;
  // Only the 11 characters of the time are swapped, which leaves the track's limit as the reason
  // for a refusal.
  tooFast.replace(tooFast.find("00:00:40.00"), 11, "00:00:00.01");
  EXPECT_EQ(ask(tooFast)["unityTool"], Result(false)) << "faster than the track allows";
  EXPECT_EQ(state(), authored);
  EXPECT_EQ(ask(replace)["unityTool"], Result(true));
  EXPECT_NE(state().first, authored.first);
  EXPECT_EQ(state().second["ghost"], "TkVX");
}

}  // namespace
}  // namespace local_server
