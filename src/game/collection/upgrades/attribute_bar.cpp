/*
 * Fills the attribute bars of one skier row, comparing it with the rows of its next and last
 * level. ShowAll looks those rows up once and calls Show for each attribute, with the best value
 * of the discipline as the full bar.
 */
#include "game/collection/upgrades/attribute_bar.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/upgrades/upgrade_rules.h"

namespace game {

DESCRIBE(AttributeBar) {
  FIELDS(currentProgress, upgradeProgress, maxProgress, currentValueTxt, upgradeValueTxt);
}

void AttributeBar::Show(int value, std::optional<int> upgraded, int atLastLevel, int scale) {
  const auto share = [scale](int part) {
    return InverseLerp(0, static_cast<float>(scale), static_cast<float>(part));
  };
  currentProgress->fillAmount = share(value);
  // With value 40, upgraded 45 and scale 80 the bars stand at 0.5 and 0.5625, and the text reads
  // "+5".
  upgradeProgress->fillAmount = share(upgraded.value_or(value));
  maxProgress->fillAmount = share(atLastLevel);
  currentValueTxt->text = std::to_string(value);
  upgradeValueTxt->text = upgraded ? fmt::format("+{}", *upgraded - value) : "";
}

void AttributeBar::ShowAll(const std::vector<Ref<AttributeBar>>& bars, const DefinitionCard& row) {
  const DefinitionCard* next = RowAtLevel(row, row.level + 1);
  const DefinitionCard* last = RowAtLevel(row, row.maxLevel());
  const Attributes scale = BestAttributesOf(row.type_skier);
  for (size_t i = 0; i < scale.size(); ++i) {
    const auto upgraded = next ? std::optional(AttributesOf(*next)[i]) : std::nullopt;
    // Without a last row the row itself serves. `at` throws if there are fewer bars than
    // attributes.
    bars.at(i)->Show(AttributesOf(row)[i], upgraded, AttributesOf(last ? *last : row)[i], scale[i]);
  }
}

}  // namespace game
