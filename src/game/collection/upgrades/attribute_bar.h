#pragma once

#include "game/prelude.h"

namespace game {

struct DefinitionCard;

/// One of a skier's attributes: what it is, what the next level adds, and how far it can ever get.
class AttributeBar : public Component {
  COMPONENT(AttributeBar, Component)

 public:
  /// `scale` is the value of a full bar. There is no `upgraded` value at the last level.
  void Show(int value, std::optional<int> upgraded, int atLastLevel, int scale);
  /// `bars` are in the order of `Attributes`.
  static void ShowAll(const std::vector<Ref<AttributeBar>>& bars, const DefinitionCard& row);

 private:
  Ref<Image> currentProgress, upgradeProgress, maxProgress;
  Ref<Text> currentValueTxt, upgradeValueTxt;
};

}  // namespace game
