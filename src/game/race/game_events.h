#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {
struct ContactPoint2D;
}

namespace game {
struct DefinitionEventModifier;
}

/// The bus through which the parts of a race tell each other what happened.
namespace game::GameEvents {

/// The skier has crossed the finish line. Raised before `OnFinish`, and not in debug play.
inline engine::Event<> OnSkierFinish;
inline engine::Event<> OnSkierPause;
inline engine::Event<> OnSkierContinue;
/// The skier is ready at the start, before the countdown ends.
inline engine::Event<> OnStart;
inline engine::Event<> OnMissGate;
/// Raised in every frame from a knock until its gate is decided.
inline engine::Event<> OnKnockGate;
inline engine::Event<> OnPassGate;
/// A crash that ends the race.
inline engine::Event<> OnCrashed;
inline engine::Event<> OnFinish;
inline engine::Event<> OnBigJump;
inline engine::Event<> OnIceEnter;
inline engine::Event<> OnIceExit;
inline engine::Event<> OnDeepSnowEnter;
inline engine::Event<> OnDeepSnowExit;
/// The skier has left a tunnel.
inline engine::Event<> OnTunnel;
/// The contact, and whether the obstacle was a barrier, which the skier takes along.
inline engine::Event<const engine::ContactPoint2D&, bool> OnObstacle;
/// The skier starts or stops heading straight down.
inline engine::Event<bool> GoingStraight;
/// The race time with penalties at a split line, in seconds.
inline engine::Event<float> OnSplitTimeEnter;
inline engine::Event<> OnSlowMotionCamera;
/// The slow motion for a lifted finger starts or ends.
inline engine::Event<bool> OnNoInput;
/// The point at which the skier respawns from now on.
inline engine::Event<engine::Vec3> OnCheckPoint;
inline engine::Event<> OnCheckpointRestart;
/// The screen has faded, so that the skier can be moved unseen.
inline engine::Event<> OnCheckpointResume;
/// The speed factor and its duration in seconds.
inline engine::Event<float, float> OnBoost;
inline engine::Event<const DefinitionEventModifier&> OnModifierActivate;

/// The numbers by which skill definitions name events.
enum GameEventsActions {
  NONE = 0,
  ONSTART = 1,
  ONMISSGATE = 2,
  ONKNOCKGATE = 3,
  ONPASSGATE = 4,
  ONBIGJUMP = 5,
  ONICEENTER = 7,
  ONICEEND = 8,
  ONDEEPSNOWENTER = 9,
  ONDEEPSNOWEND = 10,
};

/// Null, with a warning, for a number that names no event.
engine::Event<>* FindAction(int eventAction);

template <class Owner>
void SubscribeAction(int eventAction, Owner* owner, void (Owner::*method)()) {
  if (engine::Event<>* event = FindAction(eventAction)) event->Add(owner, method);
}

template <class Owner>
void UnsubscribeAction(int eventAction, Owner* owner, void (Owner::*method)()) {
  if (engine::Event<>* event = FindAction(eventAction)) event->Remove(owner, method);
}

/// Removes every handler of `owner`. A component that is destroyed needs no such call.
void UnsubscribeAll(const void* owner);

}  // namespace game::GameEvents
