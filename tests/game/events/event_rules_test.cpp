/*
 * Checks the rules of events: which cards may race, how times and places are written, and how
 * modifiers are drawn. The card test works through the static profile and definition map, which it
 * empties again at the end; the others pass their data in directly.
 */
#include <gtest/gtest.h>

#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/events/event_utility.h"
#include "game/events/race/modifier_views.h"
#include "game/events/race/slot_machine.h"
#include "game/events/views/event_rank.h"

namespace game {
namespace {

TEST(EventRules, ACardMustPassEveryRuleThatDecides) {
  // Registers a definition and a profile card under the same id, since the rules judge a card by
  // its definition.
  const auto add = [](int id, int discipline, int tier, int level, bool owned) {
    DataHolder::definitionCardsMap[id] = {
        .id_card = id, .tier = tier, .level = level, .type_skier = discipline};
    Profile::Cards.push_back({.id_card = id, .unlocked = true, .owned = owned});
  };
  Profile::Cards.clear();
  add(1, 1, 1, 2, true);
  add(2, 1, 3, 6, true);
  add(3, 1, 3, 2, true);
  add(4, 1, 3, 2, false);
  add(5, 2, 3, 2, true);

  using enum EventRulesType;
  using enum EventRuleSign;
  // Card 4 is not owned and card 5 has another discipline than the 1 asked for, so neither is ever
  // playable. No rules, or type_skier alone, admit nobody; beside another rule type_skier has no
  // say. The remaining rules must all hold: tier 3 and a level below 6 leave only card 3.
  const std::vector<std::pair<std::vector<EventRules>, std::vector<int>>> cases{
      {{}, {}},
      {{{none}}, {1, 2, 3}},
      {{{type_skier, equal, 1}}, {}},
      {{{tier, more, 1}, {type_skier, equal, 9}}, {2, 3}},
      {{{tier, equal, 3}, {level, less, 6}}, {3}},
      {{{level, less, 6}, {none}}, {1, 3}},
  };
  for (const auto& [rules, expected] : cases) {
    std::vector<int> playable;
    for (const CardData& card : EventUtility::ApplyRules(1, rules)) {
      if (card.isPlayable.value()) playable.push_back(card.id_card);
    }
    EXPECT_EQ(playable, expected);
  }
  Profile::Cards.clear();
  DataHolder::definitionCardsMap = {};
}

TEST(EventRules, TimesAndPlacesReadWell) {
  const int64_t now = WallClock::UnixSeconds();
  // Spare seconds are dropped, yet the last 30 seconds still show as a minute. Times in the past
  // stop at zero.
  EXPECT_EQ(EventUtility::TimeLeft(now + 26 * 3600 + 15 * 60 + 40), "26h 15m");
  EXPECT_EQ(EventUtility::TimeLeft(now + 30), "0h 1m");
  EXPECT_EQ(EventUtility::TimeLeft(now - 30), "0h 0m");
  EXPECT_EQ(EventUtility::Ordinal(2), "2nd");
  EXPECT_EQ(EventUtility::Ordinal(21), "21th");
  EXPECT_EQ(EventUtility::Ordinal(std::nullopt), "");
  // Hundredths are cut off, not rounded: .456 becomes .45.
  EXPECT_EQ(EventRank::ConvertDBTime("00:01:23.456"), "1:23.45");
  EXPECT_EQ(EventRank::ConvertDBTime("00:00:00"), "dns");
  EXPECT_EQ(EventRank::ConvertDBTime("soon"), "N/A");
  EXPECT_EQ(EventRank::TimeGap(85, 83.45), "+1.55");
  EXPECT_EQ(EventRank::TimeGap(85.125, 85), "+0.12");
}

TEST(EventRules, ModifiersAreDrawnByTheirSlotsWeights) {
  const std::vector<DefinitionEventModifier> rows{{0, 1, 0, 10, 30, "", ""}, {1, 1, 0, 30, 10, "", ""}};
  // The rows weigh 10 and 30 in the first slot, 40 together. A roll of 0.25 lands on 10, still the
  // first row; 0.26 gives 10.4 and passes to the second. The flag selects the other slot's
  // weights, 30 and 10, where 0.7 gives 28.
  EXPECT_EQ(PickModifier(rows, 1, nullptr, false, 0.25f), &rows[0]);
  EXPECT_EQ(PickModifier(rows, 1, nullptr, false, 0.26f), &rows[1]);
  EXPECT_EQ(PickModifier(rows, 1, nullptr, true, 0.7f), &rows[0]);
  // A modifier already drawn is left out, so even a roll of 0 gives the other row.
  EXPECT_EQ(PickModifier(rows, 1, &rows[0], true, 0), &rows[1]);
  // A slalom has no start boost.
  EXPECT_EQ(PickModifier(rows, 2, nullptr, false, 0), &rows[1]);
  // The discipline rules out one row and the earlier draw the other, so nothing is left to pick.
  EXPECT_EQ(PickModifier(rows, 2, &rows[1], true, 0), nullptr);

  // The reels spin past any of the modifiers, and past none when there are none.
  const std::vector<EventModifier> icons{{.type = EventModifierTypes::StartBoost}, {}};
  EXPECT_TRUE(SpinningModifiers({}, 5).empty());
  const std::vector<const EventModifier*> spun = SpinningModifiers(icons, 5);
  EXPECT_EQ(spun.size(), 5u);
  for (const EventModifier* modifier : spun) EXPECT_TRUE(modifier == &icons[0] || modifier == &icons[1]);
}

}  // namespace
}  // namespace game
