/*
 * Switches a control on and off, and keeps a group to one choice. Looks follow `isOn` in
 * `LateUpdate`, so a direct write shows without an event.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"

namespace engine {

DESCRIBE(ToggleGroup) {
  FIELDS(allowSwitchOff);
}

DESCRIBE(Toggle) {
  OPTIONAL_FIELDS(onValueChanged, isOn, whenOn, whenOff, tinted, onColor, offColor);
  HANDLERS(SetIsOn);
}

void Toggle::SetIsOn(bool value) {
  if (std::exchange(isOn, value) == value) return;
  // The others raise their events first, when this toggle already reads as on. They are set to
  // false, so they do not come back here.
  if (value) SwitchOthersOff();
  onValueChanged.Raise(value);
}

void Toggle::OnClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  Button::OnAnyTap.Raise();
  const Ref<ToggleGroup> group = GetInParents<ToggleGroup>();
  // Without `allowSwitchOff`, a tap on the group's lit toggle changes nothing, though `OnAnyTap`
  // has been raised.
  if (!isOn || !group || group->allowSwitchOff) SetIsOn(!isOn);
}

void Toggle::LateUpdate() {
  Control::LateUpdate();
  if (whenOn && whenOn->IsActive() != isOn) whenOn->SetActive(isOn);
  if (whenOff && whenOff->IsActive() == isOn) whenOff->SetActive(!isOn);
  for (const Ref<Graphic>& graphic : tinted) {
    if (graphic) graphic->color = isOn ? onColor : offColor;
  }
}

void Toggle::SwitchOthersOff() {
  const Ref<ToggleGroup> group = GetInParents<ToggleGroup>();
  if (!group) return;
  for (const Ref<Toggle>& other : group->Owner().GetAllInChildren<Toggle>()) {
    // Leaves alone toggles that answer to another group nested below this one.
    if (other && other != this && other->GetInParents<ToggleGroup>() == group) other->SetIsOn(false);
  }
}

}  // namespace engine
