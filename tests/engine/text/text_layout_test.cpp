/*
 * Lays out short texts in boxes measured from other texts, so that the expected line breaks do not
 * depend on the font's exact widths. Lay parses and lays out, RoomFor turns a sample text into a
 * box, and Lines turns the result back into strings. The last test reads a font through assets
 * that record how much is read at a time.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/data/assets.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"
#include "support/memory_assets.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TextLayoutTest = EngineTest;

// The parser gets the format's own size, so sizes written in the markup are measured against the
// size being laid out.
TextLayout Lay(std::string_view markup, Vec2 box = Vec2(UNLIMITED), TextFormat format = {}) {
  return TextLayout::Make(RichText::Parse(markup, format.size), format, box);
}

// Exactly as wide as the text at the default size, so a line that just fills its room must still
// fit.
Vec2 RoomFor(std::string_view markup) {
  return {Lay(markup).size.x, UNLIMITED};
}

std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const TextLine& line : layout.lines) {
    std::u32string characters;
    // `end` is exclusive, and a space or line feed belongs to the line that it ends, so it shows
    // up in the expected strings.
    for (size_t i = line.begin; i < line.end; ++i) characters += layout.characters[i].character;
    lines.push_back(Utf8::Encode(characters));
  }
  return lines;
}

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
  EXPECT_THAT(Lines(Lay("one two three", RoomFor("one two"))), ElementsAre("one two ", "three"));
  // A line feed at the very end opens one more, empty line.
  EXPECT_THAT(Lines(Lay("a\n\nb\n")), ElementsAre("a\n", "\n", "b\n", ""));
  EXPECT_THAT(Lines(Lay("Super-G run", RoomFor("Super-"))), ElementsAre("Super-", "G run"));
  // The mark stays with the word before it, although a space parts them, so both move down.
  EXPECT_THAT(Lines(Lay("on y va !", RoomFor("on y va"))), ElementsAre("on y ", "va !"));
  EXPECT_THAT(Lines(Lay("00000", RoomFor("00"))), ElementsAre("00", "00", "0"));
  // Even a box too narrow for any letter gets one character a line.
  EXPECT_THAT(Lines(Lay("ab", {1, 1})), ElementsAre("a", "b"));
}

TEST_F(TextLayoutTest, KeepsFiguresWholeAndLeavesNoWordAloneWhereItCan) {
  const struct {
    std::string_view text, room;
    std::vector<std::string> lines;
  } cases[] = {
      {"levels 2-5", "levels 2-", {"levels ", "2-5"}},
      {"win 20 000", "win 20 000", {"win 20 000"}},
      {"win 20 000", "win 20 00", {"win ", "20 000"}},
      {"in 1h 30m", "in 1h 30", {"in ", "1h 30m"}},
      {"coins 95 - 105", "coins 95 - 1", {"coins ", "95 - 105"}},
      {"coins 95 - 105", "coins 95", {"coins ", "95 - 105"}},
      {"rank 3 unlocks", "rank 3 unl", {"rank 3 ", "unlocks"}},
      {"now ski 3 runs today", "now ski 3 runs tod", {"now ski ", "3 runs today"}},
      {"more free coins in", "more free coins", {"more free ", "coins in"}},
      {"a b c d e f", "a b c d e", {"a b c d ", "e f"}},
      {"one two\nthree", "one two", {"one two\n", "three"}},
      {"wieder verfügbar in", "wieder verfügbar", {"wieder ", "verfügbar in"}},
      {"one two three", "one two", {"one two ", "three"}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Lines(Lay(each.text, RoomFor(each.room))), each.lines) << each.text;
  }
}

TEST_F(TextLayoutTest, ShrinksBeforeItSplitsAWordAndSaysWhenThatIsNotEnough) {
  const TextFormat format{.size = 72, .minSize = 28};
  const TextLayout shrunk = Lay("Riesenslalom", RoomFor("Riesenslalom"), format);
  // The room was measured at the default size, so shrinking from 72 must stop exactly there, with
  // the word whole.
  EXPECT_EQ(shrunk.fontSize, TextFormat().size);
  EXPECT_EQ(shrunk.lines.size(), 1u);
  EXPECT_FALSE(shrunk.overflows);

  const TextLayout crammed = Lay("Riesenslalom", {60, 40}, format);
  // Shrinking stops at minSize even when the text still does not fit; `overflows` then reports it.
  EXPECT_EQ(crammed.fontSize, 28);
  EXPECT_TRUE(crammed.overflows);
}

TEST_F(TextLayoutTest, CutsOffWithAnEllipsisOnlyWhatDoesNotFit) {
  const TextFormat format{.wrap = false, .ellipsis = true};
  // The room includes the ellipsis, so the cut must count its width too.
  const TextLayout cut = Lay("Powder Hounds", RoomFor("Powder…"), format);
  EXPECT_THAT(Lines(cut), ElementsAre("Powder…"));
  EXPECT_FALSE(cut.overflows);
  // A box that is too low but wide enough cuts nothing.
  EXPECT_THAT(Lines(Lay("Powder", {500, 10}, format)), ElementsAre("Powder"));
}

TEST_F(TextLayoutTest, FindsEveryCaretAgainFromItsPlace) {
  const TextLayout layout = Lay("one two\n\nthree", RoomFor("three"), {.alignment = {0.5f, 0.5f}});
  // There is one caret more than there are characters, the last one being after the end.
  for (size_t index = 0; index <= layout.characters.size(); ++index) {
    EXPECT_EQ(layout.CaretIndexAt(layout.Caret(index).Center()), index);
  }
  EXPECT_EQ(Lay("").CaretIndexAt({50, 0}), 0u);
}

TEST_F(TextLayoutTest, AFontReadsItsOutlinesAGlyphAtATimeAndTellsAFileThatIsNoFont) {
  struct CountedReads : MemoryAssets {
    using MemoryAssets::MemoryAssets;
    std::optional<std::string> Read(const std::string& path) const override {
      // Marks the test as failed but lets it go on; a font should ask for parts instead.
      ADD_FAILURE() << path << " read whole";
      return MemoryAssets::Read(path);
    }
    std::optional<std::string> ReadPart(const std::string& path, size_t offset, size_t size) const override {
      const std::string whole = *MemoryAssets::Read(path);
      // substr throws when the offset lies past the end, hence the clamp. A size that reaches too
      // far gives just the bytes that are left.
      const std::string bytes = whole.substr(std::min(offset, whole.size()), size);
      largestRead = std::max(largestRead, bytes.size());
      return bytes;
    }
    mutable size_t largestRead = 0;
  };
  // Read before the mount, from the assets that the test starts with.
  const std::string file = Assets::Read("fonts/body.ttf");
  const auto assets = std::make_shared<CountedReads>(
      MemoryAssets::Files{{"fonts/copy.ttf", file}, {"fonts/text.ttf", "not a font"}});
  Assets::Mount(assets);
  const Font font("fonts/copy.ttf");
  const Glyph glyph = font.Find('A');
  EXPECT_GT(glyph.advance, 0.5f);
  EXPECT_LT(font.Kerning('A', 'V'), 0);
  EXPECT_GT(font.Rasterize(glyph.index, {.size = 40}).bitmap.Size().height, 25);
  // Checked after finding, kerning and drawing a glyph, so that it covers the reads of all three.
  EXPECT_LT(assets->largestRead, file.size() / 4) << "the outlines are read a glyph at a time";

  EXPECT_THAT([] { Font("fonts/text.ttf"); },
              testing::ThrowsMessage<std::runtime_error>("The font fonts/text.ttf cannot be read"));
  EXPECT_THROW(Font("fonts/none.ttf"), std::runtime_error);
}

}  // namespace
}  // namespace engine
