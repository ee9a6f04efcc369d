#pragma once

#include "game/menu/shell/screen_params.h"
#include "game/race/analytics_data.h"

namespace game {

/// Reports how the player left the race, and returns to that screen of the menu.
void LeaveRace(MenuState destination, AnalyticsData::SkierStatus status);

}  // namespace game
