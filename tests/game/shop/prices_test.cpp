/*
 * Checks that a chest price appears as a whole number, 12.5 as 13, with a space between thousands
 * and negatives as 0.
 */
#include <gtest/gtest.h>

#include "game/shop/shop_helpers.h"

namespace game {
namespace {

TEST(ChestPrices, AreShownWholeAndRounded) {
  const std::pair<float, const char*> cases[] = {{250, "250"},  {99.6f, "100"},  {99.4f, "99"},
                                                 {12.5f, "13"}, {4500, "4 500"}, {-3, "0"}};
  for (const auto& [gems, expected] : cases) EXPECT_EQ(ShownChestPrice(gems), expected) << gems;
}

}  // namespace
}  // namespace game
