/*
 * Raises the blur and tint from their starting values over `duration` each time the object is
 * enabled, and puts them back when it is disabled. All its timing is in real time, so it works
 * while game time is slowed or stopped.
 */
#include "game/ui/dialogs/background_blur.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"

namespace game {

DESCRIBE(BackgroundBlur) {
  FIELDS(duration, maxBlur, startColor, endColor);
}

void BackgroundBlur::Awake() {
  image = Get<Blur>();
  cancelButton = Get<Button>();
  if (cancelButton) cancelButton->SetEnabled(false);
}

void BackgroundBlur::OnEnable() {
  currentLerpTime = 0;
  Show(0);
  if (cancelButton && !cancelButton->IsEnabled()) StartRoutine(EnableCancelButtonSoon());
}

void BackgroundBlur::Update() {
  // Once the fade is over the image is left alone, so that `AnimateBlur` can move it without being
  // overwritten each frame.
  if (currentLerpTime >= duration) return;
  currentLerpTime += Time::UnscaledDeltaTime();
  Show(currentLerpTime / duration);
}

void BackgroundBlur::OnDisable() {
  Show(0);
}

Routine BackgroundBlur::AnimateBlur(float endBlur, Color toColor, float seconds) {
  co_await TweenUnscaled(seconds,
                         [=, blur = image, fromBlur = image->size, fromColor = image->color](float t) {
                           // The tween holds its own reference to the blur, which may have been
                           // destroyed before the tween ends.
                           if (!blur) return;
                           blur->size = Lerp(fromBlur, endBlur, t);
                           blur->color = Lerp(fromColor, toColor, t);
                         });
}

void BackgroundBlur::Show(float progress) {
  image->size = Lerp(0, maxBlur, progress);
  image->color = Lerp(startColor, endColor, progress);
}

Routine BackgroundBlur::EnableCancelButtonSoon() {
  co_await WaitForRealSeconds(1);
  cancelButton->SetEnabled(true);
}

}  // namespace game
