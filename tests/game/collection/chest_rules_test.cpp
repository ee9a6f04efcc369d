/*
 * Checks the summary of a chest's contents and the price of opening all chests at once, both
 * worked out from definitions passed in directly.
 */
#include <gmock/gmock.h>

#include "game/collection/chests/preview/modal_chest_info.h"
#include "game/collection/chests/slots/slot_rules.h"

namespace game {
namespace {

TEST(ChestPreview, CountsAllCardsAndListsOnlyTheHigherTiersThatArePresent) {
  // 5 + 0 + 2 + 1 = 8 cards. The first tier is counted but not listed, and the second is left out
  // because it is empty.
  const auto info = ModalChestInfo::FromDefinitions({.t1 = 5, .t2 = 0, .t3 = 2, .t4 = 1, .money = 30});
  EXPECT_EQ(info.Cards, 8);
  EXPECT_THAT(info.atLeastCards, testing::ElementsAre(ModalAtLeastCards{3, 2}, ModalAtLeastCards{4, 1}));
  EXPECT_EQ(info.minCoins, 28);
  EXPECT_EQ(info.maxCoins, 31);
}

TEST(OpenAllChests, TheDiscountIsTruncatedAndABadOneIsIgnored) {
  const auto priceWith = [](const char* name, const char* value) {
    return OpenAllPrice(141, std::vector<DefinitionChestUnlock>{{name, value}});
  };
  // 141 * 0.75 = 105.75, cut to 105.
  EXPECT_EQ(priceWith("unlock_all_discount", "0.75"), 105);
  EXPECT_EQ(priceWith("unlock_all_discount", "cheap"), 141);
  EXPECT_EQ(priceWith("other", "0.75"), 141);
}

}  // namespace
}  // namespace game
