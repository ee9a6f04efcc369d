#pragma once

namespace engine {

/// The motion of scrolled content along one axis: following a finger, gliding, and springing back
/// from beyond an end. Lengths are canvas units.
struct ScrollAxis {
  float offset = 0;    ///< From the start; within 0..`range` at rest.
  float velocity = 0;  ///< Per second.
  float range = 0;     ///< By how much the content is longer than its viewport.

  /// Follows a finger that asks for `wanted`, with growing resistance beyond the ends.
  void DragTo(float wanted, float viewportLength, float seconds);

  /// The inverse of that resistance: what a finger that catches the content now is asking for.
  float Unresisted(float viewportLength) const;

  /// Glides on, and returns from beyond an end.
  void Coast(float seconds);

  /// How far beyond an end the content is: negative before the start.
  float Overshoot() const;
};

}  // namespace engine
