#pragma once

#include "engine/render/world/world_canvas.h"

namespace engine {

/// The first pass of a frame: whatever the current camera sees.
class WorldRenderer {
 public:
  /// Does nothing without a camera. The painter must have begun its frame.
  void Draw(Painter& painter);

 private:
  WorldCanvas canvas;
};

}  // namespace engine
