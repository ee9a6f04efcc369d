#include "game/collection/upgrades/attribute_bar.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

DESCRIBE(AttributeBar) {
  FIELDS(currentProgress, upgradeProgress, maxProgress, currentValueTxt, upgradeValueTxt);
}

void AttributeBar::Show(int value, std::optional<int> upgraded, int atLastLevel, int scale) {
  const auto share = [scale](int part) {
    return InverseLerp(0, static_cast<float>(scale), static_cast<float>(part));
  };
  currentProgress->fillAmount = share(value);
  upgradeProgress->fillAmount = share(upgraded.value_or(value));
  maxProgress->fillAmount = share(atLastLevel);
  currentValueTxt->text = std::to_string(value);
  upgradeValueTxt->text = upgraded ? fmt::format("+{}", *upgraded - value) : "";
}

}  // namespace game
