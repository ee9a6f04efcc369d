#pragma once

#include <vector>

#include "engine/physics/collider.h"

/// Finds out what the moving colliders touch. Nothing here has mass or momentum.
namespace engine::Physics {

struct CastHit {
  Ref<Collider2D> collider;
  /// The part of the travel before the touch, 0..1.
  float fraction = 0;
};

/// Every resting collider that `shape` touches on its way, nearest first.
std::vector<CastHit> Cast(const Shape& shape, Vec2 travel);

/// For `Collider2D`.
void Add(Collider2D& collider);

/// For the engine's loop: tells listeners of exits, then of entries and stays, and pushes bodies out of
/// solids.
void Step();

}  // namespace engine::Physics
