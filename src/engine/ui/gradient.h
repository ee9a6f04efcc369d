#pragma once

#include "engine/core/math.h"

namespace engine {

struct Node;

/// Multiplied into a graphic's colour. Authored as `[top, bottom]`.
struct Gradient {
  Color top;
  Color bottom;

  static Gradient FromNode(const Node& node);
};

}  // namespace engine
