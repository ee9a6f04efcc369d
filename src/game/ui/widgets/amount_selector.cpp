/*
 * Steps a number up or down by `increment` and writes it to a label with its thousands set apart
 * and, if wanted, a star.
 */
#include "game/ui/widgets/amount_selector.h"

#include "engine/core/strings.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game {

DESCRIBE(AmountSelector) {
  FIELDS(currentAmountTxt, increment, showStar);
  HANDLERS(OnLeftArrowClicked, OnRightArrowClicked);
}

int AmountSelector::Amount() const {
  // The label is parsed only until the first `SetAmount`, which may add spaces and a star tag to
  // it. An authored label that is no number counts as 0.
  return currentAmount ? *currentAmount : ParseNumber<int>(Trim(currentAmountTxt->text)).value_or(0);
}

void AmountSelector::SetAmount(int value) {
  currentAmount = value;
  currentAmountTxt->text =
      fmt::format("{}{}", NumberFormatter::SeparateThousands(value), showStar ? TmpIcons::star : "");
}

void AmountSelector::OnLeftArrowClicked() {
  if (Amount() >= increment) SetAmount(Amount() - increment);
}

void AmountSelector::OnRightArrowClicked() {
  // Subtracting from the maximum keeps the check itself from overflowing.
  if (Amount() <= std::numeric_limits<int>::max() - increment) SetAmount(Amount() + increment);
}

}  // namespace game
