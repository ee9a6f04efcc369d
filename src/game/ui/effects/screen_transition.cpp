/*
 * Makes the canvas group transparent on enabling and starts a routine that writes the tween's
 * value into its alpha over `transitionTime`.
 */
#include "game/ui/effects/screen_transition.h"

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"

namespace game {

DESCRIBE(ScreenTransition) {
  FIELDS(transitionTime, canvasGroup);
}

void ScreenTransition::OnEnable() {
  canvasGroup->alpha = 0;
  StartRoutine(Tween(transitionTime, [this](float t) { canvasGroup->alpha = t; }));
}

}  // namespace game
