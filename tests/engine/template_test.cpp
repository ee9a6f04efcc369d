/*
 * Builds objects from YAML with two small components, Knob and Desk, and checks how templates,
 * references, event handlers, placement, error messages and scene loading behave. Files come from
 * assets held in memory, mounted before the markup that uses them is read. Make builds an object
 * at once and throws on a mistake, whereas scene loads need frames to run before their results can
 * be checked.
 */
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/memory_assets.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The gap in the values means that names cannot be found by counting from zero.
enum class Mood { Calm, VeryCross = 4 };

class Knob : public Component {
  COMPONENT(Knob, Component)

 public:
  // The markup `Knob: short` sets this field without naming it.
  std::string label;
  Color color;
  Event<bool> onTurn;
};

DESCRIBE(Knob) {
  FIELDS(label, color, onTurn);
}

class Desk : public Component {
  COMPONENT(Desk, Component)

 public:
  // The mood comes from the markup, as in Turned(very-cross), and `on` from the event when it is
  // raised.
  void Turned(Mood mood, bool on) { calls.push_back(fmt::format("{} {}", EnumName(mood), on)); }

  // Must be set: when the markup gives no path, the child named MainKnob is taken, and without one
  // the build fails.
  Ref<Knob> mainKnob;
  // Takes what a path with a wildcard finds, and may stay empty without an error.
  std::vector<Ref<Knob>> knobs;
  std::vector<std::string> calls;
};

DESCRIBE(Desk) {
  FIELDS(mainKnob, knobs);
  HANDLERS(Turned);
}

using Templates = EngineTest;

TEST_F(Templates, IncludesRepeatsAndOverridesAreWiredByName) {
  MemoryAssets::Mount({{"templates/knob.yaml", R"yaml(
    params: {label: plain, tint: "#ff0000"}
    Knob: {label: $label, color: "${tint}00"}
    /Cap: {}
    /Lamp: {})yaml"}});
  const auto desk = Make(R"yaml(
    Desk: {knobs: Row/*}
    /MainKnob:
      use: knob
      Knob: {onTurn: [Turned(very-cross), Lamp.SetActive]}
      /Cap: false
    /Row:
      /Knob${n}: {repeat: 2, use: knob, with: {label: "number ${i}"}}
      /Last: {Knob: short})yaml")
                        ->Get<Desk>();

  EXPECT_EQ(desk->mainKnob->label, "plain");
  EXPECT_EQ(desk->mainKnob->color, (Color{1, 0, 0, 0}));
  EXPECT_FALSE(desk->mainKnob->Owner().Find("Cap"));
  ASSERT_EQ(desk->knobs.size(), 3u);
  // `${n}` counts from 1 and `${i}` from 0, so the second knob is Knob2 with the label "number 1".
  EXPECT_EQ(desk->knobs[1]->Owner().name, "Knob2");
  EXPECT_EQ(desk->knobs[1]->label, "number 1");
  EXPECT_EQ(desk->knobs[2]->label, "short");

  // One raise reaches both handlers: Turned gets false after its mood, and SetActive gets it as
  // its only argument, which turns the lamp off.
  desk->mainKnob->onTurn.Raise(false);
  EXPECT_THAT(desk->calls, ElementsAre("VeryCross false"));
  EXPECT_FALSE(desk->Owner().Find("MainKnob/Lamp")->IsActive());
}

TEST_F(Templates, EdgesAndSizesPlaceARectangleInItsParent) {
  // The parent spans -500 to 500 and -300 to 300. An inset gives the vertical margin first: [10,
  // 20] takes 20 from the sides and 10 from top and bottom. With right: 30 and size 100 the box
  // runs from 370 to 470, whatever its pivot.
  const std::pair<const char*, Rect> cases[] = {
      {"{}", {{-500, -300}, {500, 300}}},
      {"{inset: [10, 20]}", {{-480, -290}, {480, 290}}},
      {"{size: [200, 100], y: 50}", {{-100, 0}, {100, 100}}},
      {"{top: 20, right: 30, size: 100, pivot: [0, 1]}", {{370, 180}, {470, 280}}},
      {"{left: 25%, width: 50%, bottom: 0, height: 60}", {{-250, -300}, {250, -240}}},
  };
  for (const auto& [placement, expected] : cases) {
    const auto root = Make(fmt::format("{{size: [1000, 600], /Box: {}}}", placement));
    EXPECT_EQ(root->Find("Box")->WorldRect(), expected) << placement;
  }
}

TEST_F(Templates, AMistakeNamesItsFileLineAndField) {
  MemoryAssets::Mount({{"templates/loop.yaml", "use: loop"}});
  const std::pair<const char*, const char*> cases[] = {
      {"/A:\n  Knob: {lable: x}", "test.yaml:2: lable: Knob has no such field"},
      {"/A:\n  Nob: {}", "test.yaml:2: Nob: no such component"},
      {"Knob:\n  color: blue", "test.yaml:2: color: \"blue\" is not a colour"},
      {"Knob:\n  onTurn: Explode", "test.yaml:2: onTurn: nothing has the handler"},
      {"\nDesk: {}", "test.yaml:2: Desk: \"mainKnob\" is not set"},
      {"Desk: {mainKnob: A}\n/A: {}", "test.yaml:1: mainKnob: A has no Knob"},
      {"\n\nwidht: 3", "test.yaml:3: widht: objects have no such property"},
      {"width: $nothing", "test.yaml:1: width: \"nothing\" is neither"},
      {"use: loop", "templates/loop.yaml:1: the template includes itself"},
      {"a: [", "test.yaml:1: "},
  };
  for (const auto& [yaml, message] : cases) {
    // Only the beginning is compared, so a message may go on with more detail.
    EXPECT_THAT([&] { Make(yaml); }, testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
  }
}

TEST_F(Templates, AHeldSceneWaitsAndASingleLoadKeepsOnlyWhatAskedToStay) {
  MemoryAssets::Mount({{"scenes/Slope.yaml", "{/Kept: {}, /Lost: {}}"}});
  const auto first = Scenes::Load("Slope");
  const auto second = Scenes::Load("Slope", LoadMode::Additive);
  // Set before any frame runs, so the second scene loads up to READY but does not become active.
  second->allowActivation = false;
  Frames(5);
  EXPECT_EQ(second->progress, SceneLoad::READY);
  second->allowActivation = true;
  Frames();
  EXPECT_EQ(Scenes::Loaded().size(), 2u);

  const auto kept = second->done.Result()->Root().Find("Kept");
  const auto lost = first->done.Result()->Root().Find("Lost");
  kept->KeepAcrossScenes();
  // A single load replaces both scenes. The kept object outlives its own scene, while the
  // reference to the lost one turns false.
  Scenes::Load("Slope");
  Frames(2);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
  EXPECT_EQ(Scenes::Loaded().size(), 1u);
}

TEST_F(Templates, ASceneChangeForgetsTheTemplatesThatNothingElseHolds) {
  struct CountedReads : MemoryAssets {
    using MemoryAssets::MemoryAssets;
    // Counts the reads of each path, to tell a template taken from memory from one read again.
    // Read is const, so the counter has to be mutable.
    std::optional<std::string> Read(const std::string& path) const override {
      ++reads[path];
      return MemoryAssets::Read(path);
    }
    mutable std::map<std::string, int> reads;
  };
  const auto assets = std::make_shared<CountedReads>(MemoryAssets::Files{
      {"templates/held.yaml", "{}"}, {"templates/loose.yaml", "{}"}, {"scenes/Slope.yaml", "{/Hill: {}}"}});
  Assets::Mount(assets);
  // Holding the result keeps this template in memory across the scene changes; the one for "loose"
  // is dropped at once.
  const Template held = Template::Load("held");
  Template::Load("loose");
  Frames();
  Template::Load("held");
  Template::Load("loose");
  EXPECT_THAT(assets->reads, ElementsAre(Pair("templates/held.yaml", 1), Pair("templates/loose.yaml", 1)));

  Scenes::Load("Slope");
  Frames(3);
  Template::Load("held");
  Template::Load("loose");
  // The map sorts its paths, which fixes the order of the pairs.
  EXPECT_THAT(assets->reads, ElementsAre(Pair("scenes/Slope.yaml", 1), Pair("templates/held.yaml", 1),
                                         Pair("templates/loose.yaml", 2)));

  // A scene loaded beside the first forgets as much, its own file included.
  Scenes::Load("Slope", LoadMode::Additive);
  Frames(3);
  Scenes::Load("Slope", LoadMode::Additive);
  Frames(3);
  Template::Load("held");
  Template::Load("loose");
  // Both additive loads read the scene file again, from 1 to 3. "loose" rises by just one, as it
  // is asked for once after the two.
  EXPECT_THAT(assets->reads, ElementsAre(Pair("scenes/Slope.yaml", 3), Pair("templates/held.yaml", 1),
                                         Pair("templates/loose.yaml", 3)));
}

}  // namespace
}  // namespace engine
