/*
 * Converts a recorded run to and from packed bytes or Base64 text, and blends two neighbouring
 * points into one for playback. Packing and unpacking both go through ForEachField, which alone
 * sets the layout, so Unpack reads what Pack wrote.
 */
#include "game/race/ghost/ghost_path.h"

#include <bit>
#include <cstring>

#include "engine/io/encoding.h"

namespace game {
namespace {

// Twelve floats of 4 bytes and the one-byte event; it must change with the list in ForEachField.
// GhostPoint is padded in memory, so its sizeof would not do.
constexpr size_t RECORD_SIZE = 49;
static_assert(std::endian::native == std::endian::little, "Ghosts are packed in the machine's byte order");

/// Visits a point's fields in their packed order.
void ForEachField(auto& p, auto visit) {
  [&](auto&... fields) { (visit(fields), ...); }(p.time, p.point.x, p.point.y, p.point.z, p.angle.x,
                                                 p.angle.y, p.angle.z, p.angle.w, p.skierPhose,
                                                 p.skierTurnPhose, p.skiEvent, p.jumpHeight, p.jumpLength);
}

}  // namespace

GhostPath GhostPath::Unpack(std::string_view bytes) {
  GhostPath path{std::vector<GhostPoint>(bytes.size() / RECORD_SIZE)};
  bool finite = true;
  for (GhostPoint& point : path.points) {
    ForEachField(point, [&]<class Field>(Field& field) {
      // Records are packed without gaps, so a field may be unaligned (the second record starts at
      // byte 49) and has to be copied out.
      std::memcpy(&field, bytes.data(), sizeof field);
      bytes.remove_prefix(sizeof field);
      if constexpr (std::is_floating_point_v<Field>) finite = finite && std::isfinite(field);
    });
  }
  return finite ? path : GhostPath{};
}

GhostPath GhostPath::FromBase64(std::string_view text) {
  return Unpack(engine::FromBase64(text).value_or(""));
}

std::string GhostPath::Pack() const {
  std::string bytes;
  bytes.reserve(points.size() * RECORD_SIZE);
  for (const GhostPoint& point : points) {
    ForEachField(
        point, [&](const auto& field) { bytes.append(reinterpret_cast<const char*>(&field), sizeof field); });
  }
  return bytes;
}

std::string GhostPath::ToBase64() const {
  return engine::ToBase64(Pack());
}

GhostPoint Interpolate(const GhostPoint& from, const GhostPoint& to, float time) {
  const float t = engine::InverseLerp(from.time, to.time, time);
  // A quaternion and its negative are the same rotation. Taking the one nearer to `from` turns the
  // short way and keeps the blend from cancelling out before it is normalised.
  const engine::Quat nearest = glm::dot(from.angle, to.angle) < 0 ? -to.angle : to.angle;
  // The event and jump fields keep their defaults, so a blended point carries no event.
  return {.time = time,
          .point = engine::Lerp(from.point, to.point, t),
          .angle = glm::normalize(from.angle * (1 - t) + nearest * t),
          .skierPhose = engine::Lerp(from.skierPhose, to.skierPhose, t),
          .skierTurnPhose = engine::Lerp(from.skierTurnPhose, to.skierTurnPhose, t)};
}

}  // namespace game
