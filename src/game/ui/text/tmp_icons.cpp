#include "game/ui/text/tmp_icons.h"

#include "engine/core/log.h"

namespace game::TmpIcons {

std::string GetRankIcon(int rank) {
  // The badges run downwards through the sheet.
  constexpr int FIRST_RANK_PICTURE = 21;
  constexpr int HIGHEST_RANK = 10;
  if (rank >= 1 && rank <= HIGHEST_RANK) return fmt::format("<sprite={}>", FIRST_RANK_PICTURE + 1 - rank);
  engine::Log::Error("Rank icon (rank {}) not found!", rank);
  return "";
}

}  // namespace game::TmpIcons
