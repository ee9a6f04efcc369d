#pragma once

#include "game/race/look/scenery/course_theme.h"

namespace game {

/// How far below the finish the slope is closed. The fastest skier has stopped by then.
inline constexpr float RUN_OUT = 52;

/// Stands the start hut and the meshes of the jumps, obstacles, tunnels and lines below `dressing`. Gates,
/// barriers and boosts move or vanish, and so bring their own looks.
void AddFeatureLooks(Object& dressing, const TrackLayout& layout, const CourseTheme& theme);

}  // namespace game
