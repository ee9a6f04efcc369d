/*
 * Looks up what a chest tier is called, looks like and holds, and falls back quietly when the tier
 * is unknown: a default row, or a widget left untouched.
 */
#include "game/collection/chests/chest_tiers.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data_holder.h"
#include "game/core/registries/game_data_holder.h"
#include "game/ui/text/localisator.h"

namespace game {
namespace {

// Tier 100 is thus named by the key "Chest1", whereas ShowChestPicture looks up 100 itself.
int LabelledTier(int tier) {
  return tier == TUTORIAL_CHEST_TIER ? 1 : tier;
}

}  // namespace

DefinitionLootboxChests ChestDefinition(int tier) {
  const auto& rows = DataHolder::definitionLootboxChests;
  const auto row = std::ranges::find(rows, tier, &DefinitionLootboxChests::rarity);
  return row == rows.end() ? DefinitionLootboxChests() : *row;
}

std::string ChestName(int tier) {
  return Translate(fmt::format("Chest{}", LabelledTier(tier)));
}

void ShowChestPicture(Image& image, int tier) {
  if (const ChestInfo* info = GameDataHolder::GetChestInfo(tier)) image.sprite = info->sprite;
}

void ColorByTier(Text& label, int tier) {
  if (const TierData* data = GameDataHolder::GetTier(LabelledTier(tier)))
    label.gradient = {data->fontColor[0], data->fontColor[1]};
}

}  // namespace game
