/*
 * Holds a number between two bounds and shows it through the anchors of the fill and the handle.
 * Presses and drags go through `SetValue`, while `LateUpdate` redraws from `value` in every frame,
 * so a direct write shows as well.
 */
#include "engine/ui/slider.h"

#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(Slider) {
  FIELDS(value, minValue, maxValue, wholeNumbers, fill, onValueChanged);
  OPTIONAL_FIELDS(handle);
  HANDLERS(SetValue);
}

Slider::Slider() {
  interactable = false;
  pressedScale = 1;
  dimmedAlpha = 1;
}

void Slider::SetValue(float newValue) {
  // Rounds before clamping, so the bounds win: with a maximum of 2.5, 2.7 rounds to 3 and ends at
  // 2.5.
  newValue = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
  if (std::exchange(value, newValue) != newValue) onValueChanged.Raise(newValue);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Rect track = fill->Parent()->WorldRect();
  SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, event.position.x)));
}

void Slider::LateUpdate() {
  Control::LateUpdate();
  ShowFill();
  if (handle) handle->rect.anchorMin.x = handle->rect.anchorMax.x = Fraction();
}

void Slider::ShowFill() {
  const float fraction = Fraction();
  if (fill->IsActive() != (fraction > 0)) fill->SetActive(fraction > 0);
  const Vec2 track = fill->Parent()->Size();
  RectTransform& rect = fill->rect;
  // With the left anchor at 0, the width is the track's width times `anchorMax.x`, plus
  // `sizeDelta.x`. On a track of 400 by 40, a fraction of 0.05 gives 20 + 20 = 40.
  rect.anchorMin.x = rect.pivot.x = fill->position.x = 0;
  rect.anchorMax.x = fraction > 0 ? fraction : 0;
  // Never narrower than it is high, or its round ends would be squashed.
  rect.sizeDelta.x = std::max(0.f, std::min(track.x, track.y) - track.x * rect.anchorMax.x);
}

}  // namespace engine
