#pragma once

#include "engine/core/math.h"

namespace engine {

/// A width and a height in whole pixels.
struct PixelSize {
  int width = 0;
  int height = 0;

  Vec2 ToVec2() const { return {width, height}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelSize&) const = default;
};

}  // namespace engine
