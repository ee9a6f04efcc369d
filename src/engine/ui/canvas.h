#pragma once

#include "engine/scene/object.h"

namespace engine {

/// The root of a layer of interface. The outermost one is kept at the size of the screen; one inside another
/// only lifts its subtree to its own `order`, so walks skip it and reach it through `All`.
class Canvas : public Component {
  COMPONENT(Canvas, Component)

 public:
  /// The active canvases from back to front. Of equal orders, the one enabled later is in front.
  static std::vector<Ref<Canvas>> All();

  void Awake() override { FitToScreen(); }
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { FitToScreen(); }

  bool IsOutermost() const;

  int order = 0;
  bool takesInput = true;
  /// Takes input even while the global switch is off.
  bool alwaysInteractive = false;

 private:
  void FitToScreen();
};

/// Fades, disables or makes transparent to the pointer everything at and below its object.
class CanvasGroup : public Component {
  COMPONENT(CanvasGroup, Component)

 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Clips what is below its object to its rectangle, for drawing and for the pointer.
class Mask : public Component {
  COMPONENT(Mask, Component)
};

}  // namespace engine
