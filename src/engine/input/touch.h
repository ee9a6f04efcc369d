#pragma once

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// The finger on the screen, which on a desktop is the mouse with its left button down.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;        ///< Screen pixels from the bottom left corner.
  Vec2 delta;           ///< Pixels moved during `deltaTime`.
  float deltaTime = 0;  ///< Real seconds.
};

}  // namespace engine
