#pragma once

#include "engine/ui/blur.h"
#include "game/prelude.h"

namespace game {

/// Fades a blur and a tint in behind a dialog. A button on its object, which closes the dialog, is held
/// back for a second so that the tap that opened it cannot.
class BackgroundBlur : public Component {
  COMPONENT(BackgroundBlur, Component)

 public:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  /// Moves from the present blur and tint to others, in real time.
  Routine AnimateBlur(float endBlur, Color toColor, float seconds);

  float duration = 0.25f;
  float maxBlur = 24;
  Color startColor = WHITE;
  Color endColor = WHITE;

 private:
  void Show(float progress);
  Routine EnableCancelButtonSoon();

  Ref<Blur> image;
  Ref<Button> cancelButton;
  float currentLerpTime = 0;
};

}  // namespace game
