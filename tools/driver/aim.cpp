/*
 * Turns the name of a target into a point that a finger could press, or into the reason why there
 * is none. AimAt tries each match in sight, then links inside texts, and as a last resort scrolls
 * a match into view. The scrolling yields no point itself: the caller has to ask again, as the
 * driver does each frame.
 */
#include "driver/aim.h"

#include <fmt/format.h>

#include "driver/sight.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace driver {
namespace {

using namespace engine;

// Either direction counts: a label may be named to press the button around it, or a panel to press
// the button within it.
bool AreRelated(const Object& a, const Object& b) {
  return a.IsInside(b) || b.IsInside(a);
}

Aim AimAtPoint(const Object& object, Vec2 point) {
  const Ref<Object> hit = Pointer::HitAt(point);
  const Ref<Object> target = Pointer::PressTargetAt(point);
  if (target && AreRelated(object, *target)) {
    const auto* control = target->TryGet<Control>();
    if (control && !control->IsInteractable())
      return {.obstacle = fmt::format("{} is disabled", target->Path())};
    return {.point = point};
  }
  // The press target was no relation of the object, so what lies topmost at the point decides the
  // reason: a stranger there covers it, otherwise nothing here takes taps.
  if (hit && !AreRelated(object, *hit)) {
    return {.obstacle = fmt::format("{} is covered by {}", object.Path(), hit->Path())};
  }
  return {.obstacle = fmt::format("{} takes no taps{}", object.Path(),
                                  Pointer::IsEnabled() ? "" : " (input is off)")};
}

Aim AimAtSight(const Sight& sight) {
  if (sight.shown.IsEmpty()) return {.obstacle = fmt::format("{} is scrolled away", sight.object->Path())};
  return AimAtPoint(*sight.object, sight.shown.Center());
}

// No value means that no text has such a link, while an aim without a point means that the link
// exists but cannot be pressed.
std::optional<Aim> AimAtLink(const std::string& label) {
  for (const Sight& sight : Survey()) {
    if (const auto local = sight.text ? sight.text->FindLink(label) : std::nullopt) {
      return AimAtPoint(*sight.object, sight.object->ToWorld(Vec3(*local, 0)));
    }
  }
  return std::nullopt;
}

bool TakesTheFinger(const ScrollView& view) {
  const Ref<Object> hit = Pointer::HitAt(view.Viewport().WorldRect().Center());
  return hit && hit->IsInside(view.Owner());
}

/// Centres the object in every scroll view above it, if the player could. False when there is no such view.
bool ScrollIntoView(const Object& object) {
  std::vector<ScrollView*> views;
  for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
    auto* view = above->TryGet<ScrollView>();
    // Parts of a scroll view outside its content do not move with it, so scrolling could not bring
    // them closer.
    if (view && view->IsEnabled() && object.IsInside(*view->content)) views.push_back(view);
  }
  // Views were gathered from the inside out, so the last is the outermost. If something else lies
  // over its middle, a player could not scroll it either.
  if (views.empty() || !TakesTheFinger(*views.back())) return false;
  for (ScrollView* view : views) {
    const Object& viewport = view->Viewport();
    const Vec2 away =
        Vec2(viewport.ToLocal(Vec3(object.WorldRect().Center(), 0))) - viewport.LocalRect().Center();
    // The vertical offset grows downwards while local y grows upwards, hence the sign. An object
    // 300 below the centre takes an offset of 100 to 400, or to 350 if the range ends there.
    view->SetOffset(glm::clamp(view->Offset() + Vec2(away.x, -away.y), Vec2(0), view->Range()));
  }
  return true;
}

}  // namespace

Aim AimAt(const std::string& target) {
  const auto sights = FindInSight(target);
  std::string obstacles;
  for (const Sight& sight : sights) {
    Aim aim = AimAtSight(sight);
    if (aim.point) return aim;
    obstacles += (obstacles.empty() ? "" : "; ") + aim.obstacle;
  }
  // A link that cannot be pressed is reported only when nothing else matched; otherwise the
  // obstacles of the matches say more.
  if (auto link = AimAtLink(target); link && (link->point || sights.empty())) return *link;
  for (const Sight& sight : sights) {
    if (ScrollIntoView(*sight.object)) break;
  }
  return {.obstacle = sights.empty() ? "nothing in sight fits" : obstacles};
}

}  // namespace driver
