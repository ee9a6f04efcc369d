#pragma once

#include "game/prelude.h"

namespace game {

/// A number between two arrows. See the template UI/AmountSelector.
class AmountSelector : public Component {
  COMPONENT(AmountSelector, Component)

 public:
  /// Until it is set, the number that the label was authored with.
  int Amount() const;
  void SetAmount(int value);

  /// Does nothing when the step would go below 0.
  void OnLeftArrowClicked();
  void OnRightArrowClicked();

 private:
  Ref<Text> currentAmountTxt;
  int increment = 100;
  bool showStar = false;
  std::optional<int> currentAmount;
};

}  // namespace game
