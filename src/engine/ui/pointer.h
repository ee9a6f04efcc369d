#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Where the finger is, and where it came down. Both are in canvas space.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;

  Vec2 Travel() const { return position - pressPosition; }
};

/// For components that take presses. A press goes to all such components of the nearest object, at or above
/// the one under the finger, that has any. They make their object's rectangle stop the pointer.
class PressHandler {
 public:
  /// `point` is in canvas space.
  virtual bool TakesPressAt(Vec2 /*point*/) const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The finger lifted, or a drag took it away.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The finger lifted over the object that it pressed.
  virtual void OnClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

/// For components that take drags and the wheel, which find their object as presses do.
class DragHandler {
 public:
  /// Declining the axis (0 is x, 1 is y) along which a drag sets out leaves the drag to an outer handler.
  virtual bool DragsAlong(int /*axis*/) const { return true; }
  /// The same for a drag that has set out by `travel`, so that a handler may decline one direction alone.
  virtual bool TakesDrag(Vec2 travel) const {
    return DragsAlong(std::abs(travel.x) > std::abs(travel.y) ? 0 : 1);
  }
  /// A finger came down inside. True keeps the press from the button under it.
  virtual bool CatchesPress() { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// In every frame of the drag.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// False leaves the wheel to an outer handler.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

 protected:
  ~DragHandler() = default;
};

/// Routes the finger and the wheel to the interface.
namespace Pointer {

/// How far, in canvas units, a finger may slip and still tap.
inline constexpr float DRAG_THRESHOLD = 20;

/// The global switch. While it is off only canvases that are `alwaysInteractive` take input.
void SetEnabled(bool enabled);
bool IsEnabled();

/// The frontmost object that stops the pointer at a point of the canvas.
Ref<Object> HitAt(Vec2 point);

/// The object that would get a press at that point.
Ref<Object> PressTargetAt(Vec2 point);

// For the engine's loop.
void Route();
void Reset();

}  // namespace Pointer

}  // namespace engine
