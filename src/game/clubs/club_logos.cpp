/*
 * Looks up a club's logo by its index, with an empty sprite as the fallback.
 */
#include "game/clubs/club_logos.h"

#include "engine/data/read.h"
#include "game/prelude.h"

namespace game {

const ClubLogos& ClubLogos::instance() {
  // Read on first use, then kept for the program's life.
  static const auto logos = ReadAs<ClubLogos>(Node::Load("registries/club_logos.yaml"));
  return logos;
}

Sprite ClubLogos::GetByIdx(int logoId) {
  const std::vector<Sprite>& logos = instance().logoSprites;
  if (logoId >= 0 && logoId < std::ssize(logos)) return logos[logoId];
  Log::Warning("Could not find logo sprite with ID {}", logoId);
  return {};
}

}  // namespace game
