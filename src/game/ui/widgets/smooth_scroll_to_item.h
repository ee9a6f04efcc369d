#pragma once

#include <functional>

#include "engine/animation/curve.h"
#include "game/prelude.h"

namespace game {

/// Glides a scroll view to one of its items, unless the player takes hold of it first.
class SmoothScrollToItem : public Component {
  COMPONENT(SmoothScrollToItem, Component)

 public:
  /// `callback` is called on arrival or when the player interrupts, but not when the component is disabled.
  void AnimateToItem(Ref<Object> item, std::function<void()> callback = nullptr);

  void Awake() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Glide(Ref<Object> item, std::function<void()> callback);

  /// From seconds to the fraction of the way.
  Curve positionCurve{{{0, 0}, {0.15f, 0.3f}, {0.35f, 0.85f}, {0.6f, 1}}};
  Ref<ScrollView> scrollRect;
  bool isAnimating = false;
};

/// Scrolls at an even speed until `item` is at the top left, or as near as the content allows.
Routine ScrollTo(Ref<ScrollView> view, Ref<Object> item, std::function<void()> callback, float duration);

}  // namespace game
