/*
 * Builds the ids of what the game sells from a few stems and number ranges, in a fixed order. The
 * helpers each return a new list, so ListProducts can nest them, and Products hands out one shared
 * result. The store is initialized with that list, and a purchase whose id is not in it is settled
 * without asking the server.
 */
#include "game/shop/purchaser.h"

namespace game::Purchaser {
namespace {

using Ids = std::vector<std::string>;

// Both ends count, and the numbers are not padded: Numbers(1, 3) gives "1", "2", "3". A first
// above the last gives an empty list.
Ids Numbers(int first, int last) {
  Ids numbers;
  for (int number = first; number <= last; ++number) numbers.push_back(std::to_string(number));
  return numbers;
}

/// Each head with each tail.
Ids Combine(const Ids& heads, const std::string& joint, const Ids& tails) {
  Ids ids;
  for (const std::string& head : heads) {
    for (const std::string& tail : tails) ids.push_back(head + joint + tail);
  }
  return ids;
}

Ids Family(const std::string& stem, const Ids& tails) {
  return Combine({stem}, "_", tails);
}

Ids Join(const std::vector<Ids>& lists) {
  Ids ids;
  for (const Ids& list : lists) ids.insert(ids.end(), list.begin(), list.end());
  return ids;
}

Ids ListProducts() {
  const Ids letters{"a", "b", "c"};
  // Eleven ids: "qv_fro_0_b" and "qv_fro_0_c", then "qv_fro_1_a" to "qv_fro_3_c".
  const Ids freeride =
      Join({Family("qv_fro_0", {"b", "c"}), Combine(Family("qv_fro", Numbers(1, 3)), "_", letters)});
  const Ids lowLevels = Family("cards_level_up", Numbers(1, 5));
  const Ids highLevels = Family("cards_level_up", Numbers(6, 10));
  const Ids bonuses{"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "150", "200", "250", "300"};
  return Join({Family("qv_gems", Numbers(1, 6)),
               Family("qv_ret_payment", Numbers(1, 3)),
               {"qv_starter_pack_1", "qv_coin_chest_01", "qv_coin_chest_02", "starter_pack_1"},
               Family("qv_coin_chest", {"01", "02", "03", "04"}),
               Family("qv_starter_offer", {"a", "b", "c", "2a", "2b", "2c"}),
               Combine(Family("qv_nro", Numbers(1, 11)), "_", letters),
               lowLevels,
               Family("qv_gems", Numbers(7, 11)),
               highLevels,
               freeride,
               {"qv_interstitial_ads"},
               Combine(lowLevels, ".", Numbers(1, 12)),
               Combine(highLevels, ".", Numbers(13, 24)),
               Combine(freeride, ".", {"37"}),
               Combine(freeride, ".", {"38"}),
               Combine(freeride, ".", {"39"}),
               Combine(Family("qv_gem_bonus", bonuses), "_", Numbers(1, 6))});
}

}  // namespace

const std::vector<std::string>& Products() {
  // Built on the first call; the reference stays valid for later callers.
  static const Ids products = ListProducts();
  return products;
}

}  // namespace game::Purchaser
