/*
 * Derives the viewport and the scale between pixels and canvas units from the window size, its
 * only state.
 */
#include "engine/ui/screen.h"

namespace engine::Screen {
namespace {

Vec2 windowSize = REFERENCE_SIZE * 0.5f;

}  // namespace

void SetWindowSize(Vec2 pixels) {
  // A height of 1 would round the viewport's width down to 0, and PixelToCanvas would divide by
  // it.
  windowSize = glm::max(pixels, Vec2(2));
}

Vec2 WindowSize() {
  return windowSize;
}

Rect Viewport() {
  // A 1920 by 1080 window gives a width of 607 and bars at the sides.
  const float width = std::min(windowSize.x, std::floor(windowSize.y * REFERENCE_SIZE.x / REFERENCE_SIZE.y));
  const Vec2 size(width, std::min(windowSize.y, std::floor(width * GREATEST_HEIGHT / REFERENCE_SIZE.x)));
  const Vec2 corner = glm::floor((windowSize - size) * 0.5f);
  return {corner, corner + size};
}

float PixelsPerUnit() {
  return Viewport().Size().x / REFERENCE_SIZE.x;
}

Vec2 CanvasSize() {
  return Viewport().Size() / PixelsPerUnit();
}

Vec2 PixelToCanvas(Vec2 pixel) {
  return (pixel - Viewport().Center()) / PixelsPerUnit();
}

Vec2 CanvasToPixel(Vec2 point) {
  return Viewport().Center() + point * PixelsPerUnit();
}

}  // namespace engine::Screen
