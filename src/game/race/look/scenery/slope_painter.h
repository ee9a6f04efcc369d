#pragma once

#include "game/race/look/scenery/course_theme.h"

namespace game {

/// Lays the snow, its dyed lines and its patches into the ground layers below `dressing`.
void PaintSlope(Object& dressing, const TrackLayout& layout, const CourseTheme& theme);

}  // namespace game
