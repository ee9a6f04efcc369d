/*
 * Reads a gradient from a node holding two colours, top first.
 */
#include "engine/ui/gradient.h"

#include <array>

#include "engine/data/read.h"

namespace engine {

Gradient Gradient::FromNode(const Node& node) {
  const auto [top, bottom] = ReadAs<std::array<Color, 2>>(node);
  return {top, bottom};
}

}  // namespace engine
