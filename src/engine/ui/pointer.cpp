/*
 * Turns the first touch and the wheel into calls on the handlers of interface objects. Route reads
 * the input and drives one shared gesture through Press, Move and Release. HitAt finds the object
 * under a point, and the handlers are then looked for from that object upwards through its
 * parents. A press and a drag exclude each other: once a drag finds a taker, the press ends
 * without a click.
 */
#include "engine/ui/pointer.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/measure.h"
#include "engine/ui/screen.h"

namespace engine::Pointer {
namespace {

/// One finger's way from coming down to lifting.
struct Gesture {
  PointerEvent event;
  // Where the finger came down. The searches for a press handler and for a drag handler both start
  // here, however far the finger has moved since.
  Ref<Object> hit;
  Ref<Object> pressed;
  Ref<Object> dragged;
  // Set even if nobody takes the drag, so takers are looked for only once in a gesture.
  bool passedThreshold = false;
};

bool enabled = true;
Gesture gesture;

template <class Handler, class Test>
bool AnyHandler(const Object& object, Test test) {
  return std::ranges::any_of(object.Components(), [&](const auto& component) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    return handler && component->IsActiveAndEnabled() && test(*handler);
  });
}

// The test may act as well as ask, as CatchesPress and OnWheel can. The search ends at the first
// handler that returns true, so none after it is called.
template <class Handler, class Test>
Ref<Object> NearestWith(Ref<Object> object, Test test) {
  while (object && !AnyHandler<Handler>(*object, test)) object = object->Parent();
  return object;
}

template <class Handler>
void Notify(const Ref<Object>& object, void (Handler::*callback)(const PointerEvent&)) {
  // By index, because a handler may add components.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsActiveAndEnabled()) Guarded([&] { (handler->*callback)(gesture.event); });
  }
}

Ref<Object> NearestPressHandler(const Ref<Object>& hit, Vec2 point) {
  return NearestWith<PressHandler>(
      hit, [point](const PressHandler& handler) { return handler.TakesPressAt(point); });
}

bool LetsPointerThrough(const Object& object) {
  const auto* group = Measure::Enabled<CanvasGroup>(object);
  return group && !group->blocksRaycasts;
}

bool StopsPointer(const Object& object, Vec2 point) {
  return AnyHandler<Graphic>(object, [&](const Graphic& graphic) { return graphic.StopsPointerAt(point); }) ||
         AnyHandler<PressHandler>(object,
                                  [&](const PressHandler& handler) { return handler.TakesPressAt(point); }) ||
         AnyHandler<DragHandler>(object, [](const DragHandler& handler) {
           return handler.DragsAlong(0) || handler.DragsAlong(1);
         });
}

/// The point of the object's plane that is drawn at `point`; not a number when the plane is seen edge on.
Vec2 Unproject(const Mat4& matrix, Vec2 point) {
  const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
  return glm::determinant(axes) == 0 ? Vec2(NAN) : glm::inverse(axes) * (point - Vec2(matrix[3]));
}

// Looks at the children before the object itself, last child first, so that what lies in front
// wins. A child may be hit outside its parent's rectangle unless the parent has a mask. Nested
// canvases are skipped because HitAt visits them on their own.
Object* HitBelow(Object& object, const Mat4& matrix, const Rect& rect, Vec2 point) {
  const bool inside = rect.Contains(Unproject(matrix, point));
  if (LetsPointerThrough(object) || (!inside && Measure::Enabled<Mask>(object))) return nullptr;

  for (const auto& child : object.ChildSpan() | std::views::reverse) {
    if (!child->IsPresent() || Measure::Enabled<Canvas>(*child)) continue;
    if (Object* hit = HitBelow(*child, matrix * child->LocalMatrix(rect), child->LocalRect(rect), point))
      return hit;
  }
  return inside && StopsPointer(object, point) ? &object : nullptr;
}

// The walk covers the canvas's own object and all its ancestors. Any one of them can shut the
// canvas off, and an `alwaysInteractive` canvas among them overrides the global switch, but
// `takesInput` counts only on the canvas itself.
bool TakesInput(const Canvas& canvas) {
  bool switchedOn = enabled;
  for (Ref<Object> object = canvas.Owner(); object; object = object->Parent()) {
    if (object->IsDoomed() || LetsPointerThrough(*object)) return false;
    if (const auto* outer = object->TryGet<Canvas>()) switchedOn |= outer->alwaysInteractive;
  }
  return switchedOn && canvas.takesInput;
}

void Press(Vec2 point) {
  gesture = {.event = {point, point}, .hit = HitAt(point)};
  // A caught press has no pressed object and so cannot click, but `hit` is kept and a drag can
  // still start.
  if (NearestWith<DragHandler>(gesture.hit, std::mem_fn(&DragHandler::CatchesPress))) return;
  gesture.pressed = NearestPressHandler(gesture.hit, point);
  Notify(gesture.pressed, &PressHandler::OnPointerDown);
}

void BeginDrag() {
  const Vec2 travel = gesture.event.Travel();
  gesture.dragged = NearestWith<DragHandler>(
      gesture.hit, [travel](const DragHandler& handler) { return handler.TakesDrag(travel); });
  if (!gesture.dragged) return;
  // The press is let go before the drag begins. Emptying `pressed` keeps Release from sending a
  // second OnPointerUp or a click. If no handler took the drag, the press lives on and can still
  // click.
  Notify(std::exchange(gesture.pressed, nullptr), &PressHandler::OnPointerUp);
  Notify(gesture.dragged, &DragHandler::OnBeginDrag);
}

void Move(Vec2 point) {
  gesture.event.position = point;
  // A slip of 12 by 16 is exactly 20 long and still a tap.
  if (!gesture.passedThreshold && glm::length(gesture.event.Travel()) > DRAG_THRESHOLD) {
    gesture.passedThreshold = true;
    BeginDrag();
  }
  Notify(gesture.dragged, &DragHandler::OnDrag);
}

void Release() {
  // This raises a sunken button, so that the click is tested against its whole rectangle.
  Notify(gesture.pressed, &PressHandler::OnPointerUp);
  if (gesture.pressed && PressTargetAt(gesture.event.position) == gesture.pressed) {
    Notify(gesture.pressed, &PressHandler::OnClick);
  }
  Notify(gesture.dragged, &DragHandler::OnEndDrag);
  // Cleared last, because the callbacks above are passed the gesture's event.
  gesture = {};
}

void TurnWheel(Vec2 notches) {
  // Called for its effect alone: OnWheel is the test, so the wheel is offered outwards until a
  // handler accepts it.
  NearestWith<DragHandler>(HitAt(Screen::PixelToCanvas(Input::PointerPosition())),
                           [notches](DragHandler& handler) { return handler.OnWheel(notches); });
}

}  // namespace

void SetEnabled(bool value) {
  enabled = value;
}

bool IsEnabled() {
  return enabled;
}

Ref<Object> HitAt(Vec2 point) {
  if (!Screen::Viewport().Contains(Screen::CanvasToPixel(point))) return nullptr;
  const auto canvases = Canvas::All();
  for (const Ref<Canvas>& canvas : canvases | std::views::reverse) {
    if (!TakesInput(*canvas)) continue;
    Object& root = canvas->Owner();
    if (Object* hit = HitBelow(root, root.WorldMatrix(), root.LocalRect(), point)) return hit;
  }
  return nullptr;
}

Ref<Object> PressTargetAt(Vec2 point) {
  return NearestPressHandler(HitAt(point), point);
}

void Route() {
  if (Input::Wheel() != Vec2(0)) TurnWheel(Input::Wheel());
  const auto touch = Input::FirstTouch();
  if (!touch) return;
  const Vec2 point = Screen::PixelToCanvas(touch->position);
  // The last position goes through Move before Release, so the click test and OnEndDrag see where
  // the finger lifted.
  touch->phase == TouchPhase::Began ? Press(point) : Move(point);
  if (touch->phase == TouchPhase::Ended) Release();
}

// Drops a gesture in progress without calling its handlers.
void Reset() {
  enabled = true;
  gesture = {};
}

}  // namespace engine::Pointer
