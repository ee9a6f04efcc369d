/*
 * Raises onClick for taps and for calls to Click alike, while only taps raise the shared OnAnyTap.
 */
#include "engine/ui/button.h"

#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(Button) {
  FIELDS(onClick, silent);
  HANDLERS(Click);
}

void Button::Click() {
  if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

void Button::OnClick(const PointerEvent&) {
  if (!silent && IsInteractable()) OnAnyTap.Raise();
  Click();
}

}  // namespace engine
