#pragma once

#include "game/prelude.h"

namespace game {

/// One of a skier's attributes: what it is, what the next level adds, and how far it can ever get.
class AttributeBar : public Component {
  COMPONENT(AttributeBar, Component)

 public:
  /// `scale` is the value of a full bar. There is no `upgraded` value at the last level.
  void Show(int value, std::optional<int> upgraded, int atLastLevel, int scale);

 private:
  Ref<Image> currentProgress, upgradeProgress, maxProgress;
  Ref<Text> currentValueTxt, upgradeValueTxt;
};

}  // namespace game
