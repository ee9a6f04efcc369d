#pragma once

#include "engine/data/node.h"

namespace engine {

class Object;

/// The single properties that an authored one stands for: `size` and `inset` are shorthands.
/// Fails for a key that places nothing.
std::vector<Node> SpellOutPlacement(const Node& property);

/// Turns an authored object's edges, size, position, rotation and scale into its transform.
void ApplyPlacement(Object& object, const Node& properties);

}  // namespace engine
