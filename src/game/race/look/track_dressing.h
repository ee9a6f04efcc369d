#pragma once

#include "game/prelude.h"

namespace game {

struct TrackLayout;

/// Adds under `root` everything of a track that is only seen: the snow and its markings, whatever takes its
/// shape from the layout, the scenery, the light and the weather. Throws a `DataError` for an unknown theme.
void DressTrack(Object& root, const TrackLayout& layout);

}  // namespace game
