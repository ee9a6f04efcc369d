/*
 * Finds events by number and clears an owner's handlers from the whole bus.
 */
#include "game/race/game_events.h"

#include <map>

namespace game::GameEvents {

engine::Event<>* FindAction(int eventAction) {
  // Only events without arguments fit this map. Numbers without an entry, such as 0 and 6, give
  // the warning and null.
  static const std::map<int, engine::Event<>*> ACTIONS{
      {ONSTART, &OnStart},
      {ONMISSGATE, &OnMissGate},
      {ONKNOCKGATE, &OnKnockGate},
      {ONPASSGATE, &OnPassGate},
      {ONBIGJUMP, &OnBigJump},
      {ONICEENTER, &OnIceEnter},
      {ONICEEND, &OnIceExit},
      {ONDEEPSNOWENTER, &OnDeepSnowEnter},
      {ONDEEPSNOWEND, &OnDeepSnowExit},
  };
  if (const auto found = ACTIONS.find(eventAction); found != ACTIONS.end()) return found->second;
  engine::Log::Warning("Desired event does not exist!");
  return nullptr;
}

void UnsubscribeAll(const void* owner) {
  // The lambda is generic because the events carry different arguments. A new event must be added
  // to this list, or its handlers survive the call.
  [owner](auto&... events) { (events.RemoveAll(owner), ...); }(
      OnSkierFinish, OnSkierPause, OnSkierContinue, OnStart, OnMissGate, OnKnockGate, OnPassGate, OnCrashed,
      OnFinish, OnBigJump, OnIceEnter, OnIceExit, OnDeepSnowEnter, OnDeepSnowExit, OnTunnel, OnObstacle,
      GoingStraight, OnSplitTimeEnter, OnSlowMotionCamera, OnNoInput, OnCheckPoint, OnCheckpointRestart,
      OnCheckpointResume, OnBoost, OnModifierActivate);
}

}  // namespace game::GameEvents
