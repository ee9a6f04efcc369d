#pragma once

#include "game/race/look/scenery/course_theme.h"

namespace game {

/// Fills the land round the slope with its edge, crowds, landmarks and forest, the same way for the same
/// seed.
void ScatterScenery(Object& dressing, const TrackLayout& layout, const CourseTheme& theme);

}  // namespace game
