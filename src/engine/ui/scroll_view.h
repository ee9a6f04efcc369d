#pragma once

#include "engine/ui/control.h"
#include "engine/ui/scroll_axis.h"

namespace engine {

/// Moves `content` about inside the content's parent, the viewport, which should have a `Mask`. Other code
/// may move the content too.
class ScrollView : public Component, public DragHandler {
  COMPONENT(ScrollView, Component)

 public:
  Object& Viewport() const { return *content->Parent(); }

  /// How far the content is scrolled from its top left, in canvas units; beyond 0..`Range` while
  /// overscrolled.
  Vec2 Offset() const;
  /// By how much the content is larger than the viewport.
  Vec2 Range() const;
  /// The offset that brings `item` to the top left of the viewport, or as near as the range allows.
  Vec2 OffsetOf(const Object& item) const;
  /// Stops any glide. Only the axes that scroll are changed.
  void SetOffset(Vec2 offset);

  /// x runs from 0 at the left to 1 at the right, and y from 0 at the bottom to 1 at the top.
  Vec2 NormalizedPosition() const;
  /// Lays the content out first. What lies beyond 0..1 is held to it.
  void SetNormalizedPosition(Vec2 position);
  void ScrollToTop() { SetNormalizedPosition({0, 1}); }
  void ScrollToBottom() { SetNormalizedPosition({0, 0}); }

  void StopMovement();

  bool DragsAlong(int axis) const override { return axis == 0 ? horizontal : vertical; }
  bool TakesDrag(Vec2 travel) const override;
  bool CatchesPress() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { grip.reset(); }
  bool OnWheel(Vec2 notches) override;
  void OnDisable() override;
  void LateUpdate() override;

  Ref<Object> content;
  bool horizontal = false;
  bool vertical = true;
  /// A pull downwards while the content is at its top goes to an outer handler, such as a sheet that a
  /// downward swipe closes.
  bool leavesPullAtTop = false;
  /// Raised in each frame in which the content has moved.
  ControlEvent<> onValueChanged;
  /// The player took hold of the content, with a finger or the wheel.
  ControlEvent<> onBeginDrag;

 private:
  /// Where the finger is, in the direction in which the offset grows.
  Vec2 FingerOffset(const PointerEvent& event) const;
  void MoveTo(Vec2 offset);
  /// Lets `step` move each axis that scrolls.
  void Advance(const std::function<void(int axis, ScrollAxis& motion)>& step);

  Vec2 velocity;
  /// What the wheel has asked for and not yet got.
  Vec2 wheelTravel;
  /// During a drag, the difference between the offset and the finger.
  std::optional<Vec2> grip;
  std::optional<Vec2> reportedOffset;
};

}  // namespace engine
