/*
 * Gives controls their pressed and dimmed looks. A press records the target and its scale,
 * LateUpdate eases it towards the pressed scale, and release or disabling restores it at once.
 * LateUpdate also notices changes of the control's own flag and sets the alpha of a group on the
 * target.
 */
#include "engine/ui/control.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/measure.h"

namespace engine {
namespace {

constexpr float SINKING_RATE = 35;  // Per second.

}  // namespace

DESCRIBE(Control) {
  FIELDS(interactable, pressedScale, dimmedAlpha);
  OPTIONAL_FIELDS(target);
}

bool Control::IsInteractable() const {
  for (Ref<Object> object = Owner(); object; object = object->Parent()) {
    const auto* group = Measure::Enabled<CanvasGroup>(*object);
    if (group && !group->interactable) return false;
  }
  return interactable;
}

void Control::OnPointerDown(const PointerEvent&) {
  // A second press while sunk must not record the shrunken scale as the resting one.
  if (pressedScale == 1 || !IsInteractable() || restingScale) return;
  sunk = &Target();
  restingScale = sunk->scale;
}

void Control::LateUpdate() {
  if (restingScale && sunk) {
    sunk->scale = Lerp(sunk->scale, *restingScale * pressedScale, SINKING_RATE * Time::UnscaledDeltaTime());
  }
  // The two flags are opposites when the look is up to date, so equality means it must change.
  if (dimmed == interactable) ShowInteractable();
}

void Control::Rise() {
  // The target may have changed while the control was held.
  if (restingScale && sunk) sunk->scale = *restingScale;
  restingScale.reset();
  sunk = nullptr;
}

void Control::ShowInteractable() {
  dimmed = !interactable;
  // At 1 no group is added, and an existing group's alpha is left alone.
  if (dimmedAlpha == 1) return;
  const Ref<CanvasGroup> group = Target().Get<CanvasGroup>();
  (group ? group : Target().Add<CanvasGroup>())->alpha = dimmed ? dimmedAlpha : 1;
}

}  // namespace engine
