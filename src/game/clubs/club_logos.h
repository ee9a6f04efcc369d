#pragma once

#include <vector>

#include "engine/core/record.h"
#include "engine/render/sprite.h"

namespace game {

/// The logos that a club can choose from, by `id_logo`.
struct ClubLogos {
  static const ClubLogos& instance();
  /// No picture, and a warning, for an id outside the list.
  static engine::Sprite GetByIdx(int logoId);

  std::vector<engine::Sprite> logoSprites;
  RECORD(logoSprites)
};

}  // namespace game
