#pragma once

#include "engine/render/mesh/figure.h"

namespace engine {

/// `area` with its emptiest corners cut off, keeping `margin` round the figure; in fractions of `area`.
/// A tree fills half of its box, and a software rasteriser pays as much for an empty pixel as for a full one.
std::vector<Vec2> TightOutline(const Figure& figure, const Rect& area, float margin);

}  // namespace engine
