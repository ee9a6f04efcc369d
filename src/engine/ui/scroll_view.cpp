/*
 * Turns drags, wheel notches and requests from code into movement of the content's transform. The
 * scroll offset is not stored: it is read back from that transform each time, so movement by other
 * code is picked up too. A drag sets `grip`, and while it is set `LateUpdate` neither glides nor
 * plays out the wheel. Once it is cleared, `velocity` and `wheelTravel` carry the content on,
 * frame by frame. Drags and coasting go through `Advance`, which lends each scrolling axis to a
 * `ScrollAxis` and writes the result back with `MoveTo`.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

/// Offsets grow as the content moves left and up.
constexpr Vec2 SCROLL_DIRECTION{-1, 1};
constexpr float UNITS_PER_NOTCH = 180;
constexpr float WHEEL_RATE = 20;  // Per second.
/// A press on content that glides faster than this only stops it.
constexpr float CATCHING_SPEED = 250;
/// Rounding in the content's position that counts as no movement.
constexpr float NEGLIGIBLE = 0.01f;

}  // namespace

DESCRIBE(ScrollView) {
  FIELDS(content, horizontal, vertical, leavesPullAtTop, onValueChanged, onBeginDrag);
  HANDLERS(ScrollToTop, ScrollToBottom);
}

// Compares the top left corners of content and viewport in the viewport's space. Content whose
// left edge lies 50 units left of the viewport's gives x = 50. The content's own `offset` is taken
// out, so a displacement made through it does not count as scrolling.
Vec2 ScrollView::Offset() const {
  const Rect viewport = Viewport().LocalRect();
  const Rect rect = content->LocalRect(viewport);
  const Vec2 origin = Vec2(content->LocalMatrix(viewport)[3]) - Vec2(content->offset);
  return {viewport.min.x - origin.x - rect.min.x, origin.y + rect.max.y - viewport.max.y};
}

Vec2 ScrollView::Range() const {
  return glm::max(content->Size() - Viewport().Size(), 0.f);
}

Vec2 ScrollView::OffsetOf(const Object& item) const {
  const Rect itemRect = item.LocalRect();
  const Vec2 corner = content->ToLocal(item.ToWorld({itemRect.min.x, itemRect.max.y, 0}));
  const Rect rect = content->LocalRect();
  return glm::clamp(Vec2(corner.x - rect.min.x, rect.max.y - corner.y), Vec2(0), Range());
}

void ScrollView::SetOffset(Vec2 offset) {
  StopMovement();
  MoveTo(offset);
}

Vec2 ScrollView::NormalizedPosition() const {
  // The divisor is at least 1, so content that fits its viewport does not divide by zero: at rest
  // it reads as (0, 1), the top left.
  const Vec2 share = Offset() / glm::max(Range(), 1.f);
  return {share.x, 1 - share.y};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  // `Range` depends on the content's size, so the layout has to be current before the share is
  // turned into units. With a range of 400, y = 0.25 becomes an offset of 300.
  RebuildLayout(Owner());
  SetOffset(Range() * glm::clamp(Vec2(position.x, 1 - position.y), 0.f, 1.f));
}

void ScrollView::StopMovement() {
  velocity = wheelTravel = {};
}

bool ScrollView::TakesDrag(Vec2 travel) const {
  // The finger moves down, which is towards negative y, as the content is pulled past its top.
  const bool pullsAtTop = travel.y < -std::abs(travel.x) && Offset().y <= NEGLIGIBLE;
  return DragHandler::TakesDrag(travel) && !(leavesPullAtTop && vertical && pullsAtTop);
}

bool ScrollView::CatchesPress() {
  // Read before `StopMovement`, which clears the velocity.
  const bool wasGliding = glm::length(velocity) > CATCHING_SPEED;
  StopMovement();
  return wasGliding;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  onBeginDrag.Raise();
  const Vec2 length = Viewport().Size();
  Vec2 wanted = Offset();
  // This step only reads the motion, so nothing moves. An axis that does not scroll keeps its
  // plain offset in `wanted`.
  Advance([&](int axis, ScrollAxis& motion) { wanted[axis] = motion.Unresisted(length[axis]); });
  // Makes `grip` plus the finger's place equal the present offset, so the content does not jump
  // when the drag starts.
  grip = wanted - FingerOffset(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!grip) return;
  const Vec2 length = Viewport().Size();
  const Vec2 wanted = *grip + FingerOffset(event);
  Advance([&](int axis, ScrollAxis& motion) {
    motion.DragTo(wanted[axis], length[axis], Time::UnscaledDeltaTime());
  });
}

bool ScrollView::OnWheel(Vec2 notches) {
  // Few mice have a sideways wheel, so a lone row takes the ordinary one.
  const Ref<ScrollView> outer = Owner().Parent()->GetInParents<ScrollView>();
  // Turning the wheel down is negative y, and the offset grows downwards, hence the minus. A
  // sideways row inside another scroll view uses x alone, so an ordinary notch gives zero here and
  // is refused.
  const Vec2 travel = (vertical || outer ? Vec2(notches.x, -notches.y) : Vec2(notches.x - notches.y, 0)) *
                      Vec2(horizontal, vertical) * UNITS_PER_NOTCH;
  if (travel == Vec2(0)) return false;
  onBeginDrag.Raise();
  velocity = {};
  // Holds the end point, not the step, to the range: at offset 400 of 500, a notch of 180 leaves
  // 100 to travel.
  wheelTravel = glm::clamp(Offset() + wheelTravel + travel, Vec2(0), Range()) - Offset();
  return true;
}

void ScrollView::OnDisable() {
  grip.reset();
  StopMovement();
}

void ScrollView::LateUpdate() {
  if (!content) return;
  if (!grip) {
    const float seconds = Time::UnscaledDeltaTime();
    // Takes a share of what is left, a third at 60 frames per second, and the whole of it once
    // less than one unit remains, so that the movement ends.
    const Vec2 wheelStep = wheelTravel * (glm::length(wheelTravel) < 1 ? 1 : Clamp01(WHEEL_RATE * seconds));
    wheelTravel -= wheelStep;
    Advance([&](int axis, ScrollAxis& motion) {
      motion.offset += wheelStep[axis];
      motion.Coast(seconds);
    });
  }
  const Vec2 offset = Offset();
  // The first frame has nothing to compare with, so it raises no event.
  const Vec2 before = std::exchange(reportedOffset, offset).value_or(offset);
  if (glm::distance(before, offset) > NEGLIGIBLE) onValueChanged.Raise();
}

Vec2 ScrollView::FingerOffset(const PointerEvent& event) const {
  return Vec2(Viewport().ToLocal(Vec3(event.position, 0))) * SCROLL_DIRECTION;
}

void ScrollView::MoveTo(Vec2 offset) {
  const Vec2 shift = (offset - Offset()) * Vec2(horizontal, vertical);
  // `SCROLL_DIRECTION` is its own inverse, so it turns an offset back into a position as well.
  // Tiny shifts are dropped, which leaves resting content untouched.
  if (glm::length(shift) > NEGLIGIBLE) content->position += Vec3(shift * SCROLL_DIRECTION, 0);
}

void ScrollView::Advance(const std::function<void(int axis, ScrollAxis& motion)>& step) {
  Vec2 offset = Offset();
  const Vec2 range = Range();
  for (int axis : {0, 1}) {
    if (!DragsAlong(axis)) continue;
    ScrollAxis motion{offset[axis], velocity[axis], range[axis]};
    step(axis, motion);
    offset[axis] = motion.offset;
    velocity[axis] = motion.velocity;
  }
  MoveTo(offset);
}

}  // namespace engine
