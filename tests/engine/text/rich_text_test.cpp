/*
 * Checks how markup becomes styled characters, links and sprites, how typed text is kept from
 * acting as markup, and how UTF-8 is handled by character.
 */
#include "engine/text/rich_text.h"

#include <random>

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// The base size is 40, so an absolute size of 80 becomes a scale of 2.
RichText Parse(std::string_view markup) {
  return RichText::Parse(markup, 40);
}

TEST(RichText, ShowsWhatIsNotAUsableTagAsItStands) {
  // Tags work in either case, and stray closing tags vanish, but a known tag with an unusable
  // value stays as text. After <noparse> only its closing tag counts, and each broken byte becomes
  // one U+FFFD.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#ff0000>red</color> <#00ff00>green", "red green"},
      {"<SIZE=80%>A</SIZE=80%><U>B", "AB"},
      {"</color></size></link>stray", "stray"},
      {"1 < 2 > 0 <3", "1 < 2 > 0 <3"},
      {"<blink>a<color=nope>b<size=-4>c<size=nan>d<sprite=x>",
       "<blink>a<color=nope>b<size=-4>c<size=nan>d<sprite=x>"},
      {"<<u>a", "<a"},
      {"<noparse><u>a<noparse></noparse><u>b", "<u>a<noparse>b"},
      {"a\xff\xc3", "a\uFFFD\uFFFD"}};
  for (const auto& [markup, shown] : cases) EXPECT_EQ(Parse(markup).ToString(), shown);
}

TEST(RichText, ClosingATagBringsBackTheOneBefore) {
  const RichText text = Parse("<#ff0000><size=50%>a<color=#0000ff80><size=80>b</size></color>c</color>d");
  ASSERT_EQ(text.characters.size(), 4u);
  EXPECT_EQ(text.characters[1].style.color, (Color{0, 0, 1, 128 / 255.f}));
  EXPECT_EQ(text.characters[1].style.scale, 2);
  EXPECT_EQ(text.characters[2].style.color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(text.characters[3].style.color, std::nullopt);
  // The outer size was never closed, so it still holds at the end, while both colours have ended.
  EXPECT_EQ(text.characters[3].style.scale, 0.5f);
}

TEST(RichText, ReadsLinksAndPictures) {
  const RichText text = Parse("<link=\"https://a.example/?x=Y\"><u>a</u></link><sprite=21><SPRITE INDEX=3>");
  // The two sprites take one character each, beside the "a".
  ASSERT_EQ(text.characters.size(), 3u);
  EXPECT_EQ(text.links.at(text.characters[0].style.link.value()), "https://a.example/?x=Y");
  EXPECT_FALSE(text.characters[1].style.link);
  EXPECT_EQ(text.characters[1].sprite, 21);
  EXPECT_EQ(text.characters[2].sprite, 3);
}

TEST(RichText, NothingThatAPlayerTypesEscapesALiteral) {
  const std::string_view pieces[] = {"<",         ">",           "/",          "noparse", "</noparse>",
                                     "<NOPARSE>", "<size=900%>", "<sprite=0>", "é"};
  // The fixed seed gives the same 2000 strings in each run, so a failure can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    std::string typed;
    for (int i = 0; i < 6; ++i) typed += pieces[random() % std::size(pieces)];
    // The tag after the literal must still work, which shows that the literal ends where it
    // should.
    const RichText text = Parse(RichText::Literal(typed) + "<u>!");
    ASSERT_EQ(text.ToString(), typed + "!");
    ASSERT_TRUE(text.characters.back().style.underline);
  }
}

TEST(Utf8, CountsCutsAndCapitalisesByCharacter) {
  EXPECT_EQ(Utf8::Length("Žofia ⛷"), 7u);
  EXPECT_EQ(Utf8::Truncate("Žofia", 2), "Žo");
  EXPECT_EQ(Utf8::Truncate("Žo", 5), "Žo");
  // One ß becomes two letters, so the result can have more characters than the input.
  EXPECT_EQ(Utf8::ToUpper("schließen, été"), "SCHLIESSEN, ÉTÉ");
}

}  // namespace
}  // namespace engine
