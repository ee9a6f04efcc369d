#pragma once

#include "engine/core/math.h"

/// Where the canvas lies in the window. It is always 1080 units wide and at least 1920 high: a taller window
/// gives more height, and a wider one gets bars at the sides. Pixels count from the bottom left.
namespace engine::Screen {

inline constexpr Vec2 REFERENCE_SIZE{1080, 1920};
inline constexpr float GREATEST_HEIGHT = 2400;

void SetWindowSize(Vec2 pixels);
Vec2 WindowSize();

/// The part of the window that the game fills, in whole pixels.
Rect Viewport();
float PixelsPerUnit();
Vec2 CanvasSize();

/// The canvas has its origin at the centre, y up.
Vec2 PixelToCanvas(Vec2 pixel);
Vec2 CanvasToPixel(Vec2 point);

}  // namespace engine::Screen
