#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace driver {

/// Where a finger would have to come down to press a target, or why it cannot.
struct Aim {
  std::optional<engine::Vec2> point;
  std::string obstacle;
};

/// Aims at the first thing that fits `target` and would take the press, or at a link with that text.
/// When none would, it scrolls one into view for the next try.
Aim AimAt(const std::string& target);

}  // namespace driver
