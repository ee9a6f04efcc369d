/*
 * Pressing sets the time of the first repeat, and `Update` clicks whenever that time has come and
 * sets the next.
 */
#include "game/ui/widgets/button_repeat.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"

namespace game {

DESCRIBE(ButtonRepeat) {
  FIELDS(repeatDelay, repeatRetriggerInterval, button);
}

void ButtonRepeat::OnPointerDown(const PointerEvent&) {
  nextRepeat = Time::RealTime() + repeatDelay;
}

void ButtonRepeat::Update() {
  if (!nextRepeat || Time::RealTime() < *nextRepeat) return;
  // Set before the click, so that a click that disables this component leaves the repeat cleared.
  // Counting from now gives one click after a slow frame, not a burst.
  nextRepeat = Time::RealTime() + repeatRetriggerInterval;
  button->Click();
}

}  // namespace game
