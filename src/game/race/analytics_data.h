#pragma once

#include <string>
#include <vector>

namespace game {
class Skier;
}

/// Collects a few numbers about each race, and reports them with the way in which the player left it.
namespace game::AnalyticsData {

/// Sent by number.
enum class SkierStatus {
  FINISH_EXIT = 1,
  FINISH_RETRY,
  WASTE_EXIT,
  WASTE_RETRY,
  PAUSE_EXIT,
  PAUSE_RETRY,
  FINISH_CHEST,
  FINISH_RESORT,
  FINISH_SHOP,
  FINISH_HOME,
  FINISH_TUTORIAL,
  FINISH_PREPLAY,
  FINISH_SKIER,
};

/// Forgets the last race and starts collecting.
void InitializeAnalyticsData(int trackId, int cardId, int raceType, Skier& currentSkier);

void AddFPSPointPerGate(float fps);

/// The record of the latest race, as JSON.
std::string BuildKPI(SkierStatus status);

/// Sends that record without waiting for the server.
void SendKPI(SkierStatus status);

}  // namespace game::AnalyticsData
