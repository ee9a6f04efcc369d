#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace engine {

/// The keys that edit text.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// Positions are screen pixels from the bottom left corner.

struct FingerDown {
  Vec2 position;
};

/// Also sent while the mouse only hovers.
struct FingerMoved {
  Vec2 position;
};

struct FingerUp {
  Vec2 position;
};

struct WheelTurned {
  Vec2 notches;  ///< Positive is right and away from the user.
};

struct TextTyped {
  std::string text;  ///< UTF-8.
};

struct KeyPressed {
  Key key;
};

/// The window was minimised or restored.
struct BackgroundChanged {
  bool inBackground = false;
};

struct QuitRequested {};

/// What the window system reports, and what the driver and the autopilot make up.
using InputEvent = std::variant<FingerDown, FingerMoved, FingerUp, WheelTurned, TextTyped, KeyPressed,
                                BackgroundChanged, QuitRequested>;

}  // namespace engine
