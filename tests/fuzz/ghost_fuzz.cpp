// A rival's recorded run, as the server hands it over.

#include <cstdint>
#include <string_view>

#include "game/race/ghost/ghost_path.h"

namespace {

/// What the ghost player does with a path: it follows the points in time and turns each pose into a heading.
void Replay(const game::GhostPath& path) {
  if (path.points.size() < 2) return;
  for (size_t i = 0; i + 1 < path.points.size(); ++i) {
    const game::GhostPoint& from = path.points[i];
    const game::GhostPoint& to = path.points[i + 1];
    const game::GhostPoint now = game::Interpolate(from, to, (from.time + to.time) / 2);
    (void)engine::ToEuler(now.angle);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Replay(game::GhostPath::FromBase64(bytes));
  const game::GhostPath unpacked = game::GhostPath::Unpack(bytes);
  Replay(unpacked);
  // Packing what was unpacked gives the same whole points back.
  if (!unpacked.points.empty() && game::GhostPath::Unpack(unpacked.Pack()).points != unpacked.points) {
    __builtin_trap();
  }
  return 0;
}
