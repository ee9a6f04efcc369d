/*
 * Checks the game's text helpers against tables of input and expected output: filling placeholders
 * and wrapping links in Localisator, and grouping digits in NumberFormatter. The helpers are
 * called directly, with no fixture or engine.
 */
#include <gtest/gtest.h>

#include "game/ui/text/localisator.h"
#include "game/ui/text/number_formatter.h"

namespace game {
namespace {

// A value is not searched again once it is put in: the {time} that replaces {username} stays as
// text, and the second pair fills the {time} that came with the sentence.
TEST(Texts, TagsFillOnePlaceholderEachAndTheirValuesAreTakenLiterally) {
  const std::tuple<const char*, TagPairs, const char*> cases[] = {
      {"%s and %s", {{"%s", "<sprite=21>"}}, "<sprite=21> and %s"},
      {"%s and %s", {{"%s", "a"}, {"%s", "b"}}, "a and b"},
      {"Hi {username}!", {{"{username}", "$1 $$ \\1"}}, "Hi $1 $$ \\1!"},
      {"{username} in {time}", {{"{username}", "{time}"}, {"{time}", "0:41"}}, "{time} in 0:41"},
      {"{2to4} cards", {{"{2to4}", "3"}, {"{absent}", "x"}}, "3 cards"},
  };
  for (const auto& [text, tags, expected] : cases)
    EXPECT_EQ(Localisator::SubstituteTags(text, tags), expected);
}

// Unlike a tag pair, one link pair serves several passages; a passage without its closing tag
// stays as written.
TEST(Texts, LinksWrapEveryClosedPassage) {
  EXPECT_EQ(Localisator::SubstituteLinks("{link1}a{/link}, {link1}b{/link}, {link1}c", {{"{link1}", "u"}}),
            "<link=\"u\"><u>a</u></link>, <link=\"u\"><u>b</u></link>, {link1}c");
}

TEST(Texts, ThousandsAreSetApart) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {-1000, "-1 000"}, {1234567, "1 234 567"}, {INT32_MIN, "-2147 483 648"}};
  for (const auto& [number, expected] : cases)
    EXPECT_EQ(NumberFormatter::SeparateThousands(number), expected);
}

TEST(Texts, AFractionKeepsItsDigitsBesideTheGroupedThousands) {
  // The nearest float to 99.6 is slightly below it, so the digits must be rounded, not cut off.
  const std::pair<float, const char*> cases[] = {{50, "50"},           {12.5f, "12.5"},
                                                 {99.6f, "99.6"},      {-0.25f, "-0.25"},
                                                 {1234.5f, "1 234.5"}, {123456.f, "123 456"}};
  for (const auto& [number, expected] : cases)
    EXPECT_EQ(NumberFormatter::SeparateThousands(number), expected);
}

}  // namespace
}  // namespace game
