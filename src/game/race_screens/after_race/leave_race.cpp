/*
 * Stores the destination before loading the main menu, since the menu reads from there which
 * screen to open.
 */
#include "game/race_screens/after_race/leave_race.h"

#include "game/core/game_manager.h"

namespace game {

void LeaveRace(MenuState destination, AnalyticsData::SkierStatus status) {
  GameManager::Instance()->MenuStateToRestore = std::move(destination);
  AnalyticsData::SendKPI(status);
  GameManager::Instance()->LoadMainMenu();
}

}  // namespace game
