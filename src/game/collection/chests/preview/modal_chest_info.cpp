/*
 * Turns a loot table row into a chest's preview numbers; the lookup by tier takes the first row
 * that also matches the player's level.
 */
#include "game/collection/chests/preview/modal_chest_info.h"

#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"

namespace game {
namespace {

/// The share by which a chest's coins may differ from its row's, either way.
constexpr double COIN_SPREAD = 0.05;

}  // namespace

ModalChestInfo ModalChestInfo::FromTier(int tier) {
  for (const DefinitionLootboxRewards& row : DataHolder::definitionLootboxRewards) {
    if (row.id_rarity == tier && row.rank == Profile::Level) return FromDefinitions(row);
  }
  return {};
}

ModalChestInfo ModalChestInfo::FromDefinitions(const DefinitionLootboxRewards& row) {
  // The casts cut fractions off: 30 coins give a spread of 1.5 and a range of 28 to 31.
  const double spread = row.money * COIN_SPREAD;
  ModalChestInfo info{.Tier = row.id_rarity,
                      .Cards = row.t1 + row.t2 + row.t3 + row.t4,
                      .minCoins = static_cast<int>(row.money - spread),
                      .maxCoins = static_cast<int>(row.money + spread),
                      .atLeastCards = {{2, row.t2}, {3, row.t3}, {4, row.t4}}};
  // Tiers with nothing guaranteed get no entry, though `Cards` counts t1 too.
  std::erase_if(info.atLeastCards, [](const ModalAtLeastCards& cards) { return cards.Amount <= 0; });
  return info;
}

}  // namespace game
