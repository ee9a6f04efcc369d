#pragma once

#include "engine/render/world/world_canvas.h"

namespace engine {

/// Shows wherever nothing is drawn, and beside the game in a wide window.
inline constexpr Color BACKDROP{0.02f, 0.03f, 0.09f};

/// The first pass of a frame: whatever the current camera sees.
class WorldRenderer {
 public:
  /// Does nothing without a camera. The painter must have begun its frame.
  void Draw(Painter& painter);

 private:
  WorldCanvas canvas;
};

}  // namespace engine
