/*
 * Converts between world points and screen pixels at one fixed scale: a half height of 5 units on
 * a screen 1000 pixels high gives 100 pixels per unit.
 */
#include "engine/render/world/world_view.h"

namespace engine {

WorldView::WorldView(Vec3 focus, Vec2 focusOnScreen, float tilt, float halfHeight, Vec2 screen)
    : axes(glm::mat3_cast(FromEuler({tilt, 0, 0}))),
      focus(focus),
      screen(screen),
      focusPixel(focusOnScreen * screen),
      pixelsPerUnit(screen.y / (2 * halfHeight)) {}

bool WorldView::Sees(Vec3 center, float radius) const {
  const float reach = radius * pixelsPerUnit;
  return Rect{Vec2(-reach), screen + reach}.Contains(ToPixels(center));
}

Rect WorldView::Ground() const {
  return {GroundAt({0, 0}), GroundAt(screen)};
}

Vec2 WorldView::GroundAt(Vec2 pixel) const {
  const Vec2 origin = ToPixels({Vec2(focus), 0});
  // The tilt turns about the x axis, so it shortens only y, by its cosine: at 60 degrees a unit of
  // ground y covers half the pixels of a unit of x.
  const Vec2 scale = Vec2(1, axes[1].y) * pixelsPerUnit;
  return Vec2(focus) + (pixel - origin) / scale;
}

}  // namespace engine
