#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace game {

/// Stored in ghosts by number. Only jump starts, saltos and the finish line are recorded and replayed.
enum class SkierEvent : uint8_t {
  None,
  JumpStart,
  JumpSalto,
  JumpFinished,
  RailStart,
  RailEnd,
  DumpJumpStart,
  DumpJumpFinished,
  HitFinishLine,
};

struct GhostPoint {
  /// The race clock, without penalties.
  float time = 0;
  engine::Vec3 point;
  engine::Quat angle;
  float skierPhose = 0;
  float skierTurnPhose = 0;
  SkierEvent skiEvent = SkierEvent::None;
  float jumpHeight = 0;
  float jumpLength = 0;

  bool operator==(const GhostPoint&) const = default;
};

/// A recorded run. Packed, it is the points' fields in order, 49 bytes a point, little-endian.
struct GhostPath {
  std::vector<GhostPoint> points;

  /// Ignores a trailing part of a point. A path with a number that is not finite has no points.
  static GhostPath Unpack(std::string_view bytes);
  /// Text that is not Base64 gives no points.
  static GhostPath FromBase64(std::string_view text);

  std::string Pack() const;
  std::string ToBase64() const;
};

/// The place, heading and poses at `time`, held between the two points.
GhostPoint Interpolate(const GhostPoint& from, const GhostPoint& to, float time);

}  // namespace game
