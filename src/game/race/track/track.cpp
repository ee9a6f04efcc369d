/*
 * Counts gate events and times the current straight run, adding up seconds in FixedUpdate while
 * the last notice said straight and going back to 0 when the run ends.
 */
#include "game/race/track/track.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "game/race/game_events.h"

namespace game {

DESCRIBE(Track) {}

void Track::Start() {
  GameEvents::OnPassGate.Add(this, [this] { ++passGates; });
  GameEvents::OnKnockGate.Add(this, [this] { ++knockedGates; });
  GameEvents::OnMissGate.Add(this, [this] { ++missGates; });
  GameEvents::GoingStraight.Add(this, &Track::SetGoingStraight);
}

void Track::FixedUpdate() {
  if (goingStraightUpdate) goingStraight += engine::Time::DeltaTime();
}

void Track::SetGoingStraight(bool straight) {
  goingStraightUpdate = straight;
  if (!straight) goingStraight = 0;
}

}  // namespace game
