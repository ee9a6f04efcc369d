/*
 * Runs Pack on a small source folder and checks the build folder that comes out. The constructor
 * authors one picture with two variants, a theme and an empty bundle list, which tests extend or
 * overwrite. The cache lasts through a test, so a second Run shows what Pack does when little or
 * nothing has changed.
 */
#include "packer/pack.h"

#include <cstring>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include "packer/svg_template.h"

namespace packer {
namespace {

using testing::HasSubstr;

constexpr auto SQUARE =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='6' data-scale='2' data-slice='1 2 3 4'>\n"
    "<rect width='8' height='6' fill='{{fill}}'/></svg>";

class PackTest : public testing::Test {
 protected:
  // Dark takes its fill from the theme by way of the defaults, and light overrides it. A change of
  // navy therefore concerns dark alone.
  PackTest() {
    Author("theme.yaml", "values: {navy: '#10254f'}");
    Author("bundles.yaml", "");
    Author("art/ui/square.svg", SQUARE);
    Author("art/ui/square.yaml", "defaults: {fill: '{{navy}}'}\nvariants: {dark: {}, light: {fill: white}}");
  }
  ~PackTest() override { fs::remove_all(root); }

  void Author(const fs::path& file, std::string_view text) { WriteFile(root / "source" / file, text); }
  Changes Run(const fs::path& build = "build") { return Pack(root / "source", root / build, root / "cache"); }
  std::string Built(const fs::path& file) { return ReadFile(root / "build" / file); }
  bool Exists(const fs::path& file) { return fs::exists(root / "build" / file); }

  // Gives at most 4096 bytes of the member, and an empty string if the archive has no such member.
  std::string Unzipped(const std::string& bundle, const char* member) {
    zip_t* archive = zip_open((root / "build/content/bundles" / bundle).c_str(), ZIP_RDONLY, nullptr);
    std::string bytes(4096, '\0');
    zip_file_t* file = zip_fopen(archive, member, 0);
    bytes.resize(file ? zip_fread(file, bytes.data(), bytes.size()) : 0);
    if (file) zip_fclose(file);
    zip_discard(archive);
    return bytes;
  }

  const fs::path root = ScratchName(fs::temp_directory_path() / "pack");
};

TEST_F(PackTest, WritesOnlyWhatChangedAndRemovesWhatLostItsSource) {
  Author("scenes/menu.yaml", "a: 1");
  Author("texts/en.yaml", "b: 2");
  Run();
  // A PNG has 16 bytes before its width, which takes four bytes with the highest first, so byte 19
  // is the lowest. The picture is 8 wide at a scale of 2, which makes 16.
  constexpr size_t PNG_WIDTH_LOW_BYTE = 19;
  EXPECT_EQ(Built("assets/art/ui/dark.png")[PNG_WIDTH_LOW_BYTE], 16);
  EXPECT_EQ(Built("assets/art/ui/dark.meta"), "8 6 1 2 3 4 0 0 0 0\n");
  EXPECT_EQ(Built("content/texts/en.yaml"), "b: 2");
  EXPECT_EQ(Run().written, 0);
  fs::remove(root / "build/assets/art/ui/light.png");
  EXPECT_EQ(Run().written, 1);

  const std::string before = Built("assets/art/ui/dark.png");
  Author("theme.yaml", "values: {navy: '#000080'}");
  fs::remove(root / "source/scenes/menu.yaml");
  EXPECT_EQ(Run().written, 2) << "the theme and the one picture that uses it";
  EXPECT_NE(Built("assets/art/ui/dark.png"), before);
  EXPECT_FALSE(Exists("assets/scenes/menu.yaml"));
}

TEST_F(PackTest, AFamilyMakesEveryViewOfEveryVariant) {
  // The height shows which variant's name was filled in. A view's width beats the variant's, so
  // 1/wide is 9 by 1, while plain sets none and leaves variant 2 its own 6.
  Author("art/flag.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='{{width}}' height='{{name}}'/>");
  Author("art/flag.yaml", "variants: {1: {width: 5}, 2: {width: 6}}\nviews: {wide: {width: 9}, plain: {}}");
  Run();
  EXPECT_THAT(Built("assets/art/1/wide.meta"), testing::StartsWith("9 1 "));
  EXPECT_THAT(Built("assets/art/2/plain.meta"), testing::StartsWith("6 2 "));
}

TEST_F(PackTest, BundlesTakeTheirFilesAndAreReproducible) {
  Author("tracks/1.yaml", "gates: 3");
  // A bundle may name another that comes later in the list. Track lists only resort, but the
  // manifest also gives it common, which resort needs.
  Author("bundles.yaml",
         "track: {dependencies: [resort], files: [tracks/*]}\n"
         "resort: {dependencies: [common], files: [art/ui/dark.*]}\n"
         "common: {files: [art/ui/light.*]}");
  Run();
  EXPECT_FALSE(Exists("assets/tracks/1.yaml"));
  EXPECT_EQ(Unzipped("track", "tracks/1.yaml"), "gates: 3");
  EXPECT_THAT(Unzipped("Android", "manifest.json"),
              HasSubstr(R"("track": {"dependencies": ["resort", "common"]})"));
  EXPECT_EQ(Built("content/bundles/track.hash"), Md5(Built("content/bundles/track")));

  // Only the file's age differs, so a timestamp that slipped into the archive would make the two
  // builds unequal.
  fs::last_write_time(root / "source/tracks/1.yaml",
                      fs::file_time_type::clock::now() - std::chrono::hours(48));
  Run("elsewhere");
  EXPECT_EQ(ReadFile(root / "elsewhere/content/bundles/track"), Built("content/bundles/track"));
}

TEST_F(PackTest, ALoopWrapsItsTailAndHasNoSeam) {
  Author("sounds/test.yaml",
         "hum: {loop: 0.5, peak: 0.5, voices: [{pitch: 101, length: 0.5, attack: 0.1, release: 0.1}]}");
  Run();
  const std::string data = Built("assets/sounds/hum.wav").substr(44);
  std::vector<int16_t> samples(data.size() / 2);
  std::memcpy(samples.data(), data.data(), data.size());
  // A loop of 0.5 seconds at 44,100 samples a second.
  ASSERT_EQ(samples.size(), 22050u);
  EXPECT_NEAR(std::max<int>(std::ranges::max(samples), -std::ranges::min(samples)), 16384, 1);
  // The first sample follows the last when the sound repeats, so a large step between them would
  // be heard as a click.
  EXPECT_NEAR(samples.front(), samples.back(), 300);
}

TEST_F(PackTest, AMistakeNamesItsFileAndLine) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"art/a.svg", "<svg width='1' height='1'>\n\n{{teal}}</svg>", "a.svg:3: 'teal' is neither"},
      {"art/a.svg", "<svg width='1' height='1'>\n{{> tree}}</svg>", "a.svg:2: there is no part"},
      {"art/a.svg", "<svg width='1' height='1'>\n<g></svg>", "a.svg:2: "},
      {"art/a.svg", "<svg width='1' height='1' data-slice='1 2'/>", "a.svg:1: <svg> needs 4"},
      {"sounds/a.yaml", "beep:\n  voices:\n    - {length: 1, notes: C4 H4}", "a.yaml:3: 'H4' is not a note"},
      {"sounds/a.yaml", "beep:\n  peek: 1", "a.yaml:2: unknown field 'peek'"},
      {"bundles.yaml", "a:\n  dependencies: [b]", "bundles.yaml:2: there is no bundle 'b'"},
      {"bundles.yaml", "a:\n  files: [nothing/*]", "bundles.yaml:2: no packed file"},
  };
  for (const auto& [file, text, message] : cases) {
    Author(file, text);
    EXPECT_THAT([&] { Run(); }, testing::ThrowsMessage<Mistake>(HasSubstr(message)));
    fs::remove(root / "source" / file);
    // Cases that break bundles.yaml have just had it removed, so the empty one is put back for the
    // next run.
    Author("bundles.yaml", "");
  }
}

TEST_F(PackTest, PlaceholdersNestMixColoursAndPassParametersToParts) {
  Author("parts/dot.svg", "{{size}}:{{mix tone #ffffff 0.5}}");
  SvgTemplate svg(root / "source/parts", {{"black", {"#000000"}}});
  // The inner placeholder names the part dot, which gets size 3 from the call. Tone leads through
  // black to #000000, and halfway to #ffffff is 127.5, rounded to 128, or 80 in hex.
  EXPECT_EQ(svg.Expand({"<{{> {{shape}} size=3}}>"}, {{"shape", {"dot"}}, {"tone", {"{{black}}"}}}),
            "<3:#808080>");
  // A value that refers to itself has to end in a Mistake, not in endless expansion.
  EXPECT_THROW(svg.Expand({"{{a}}"}, {{"a", {"{{a}}"}}}), Mistake);
}

}  // namespace
}  // namespace packer
