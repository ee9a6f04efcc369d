#pragma once

#include "engine/animation/curve.h"
#include "game/prelude.h"

namespace game {

class GameplayUI;

/// The hints of a tutorial race. It steps through its panels before the start; after that it slows time to a
/// standstill, and shows the current panel, whenever the player lifts the finger.
class TrackTutorial : public Component {
  COMPONENT(TrackTutorial, Component)

 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Blend { None, SlowDown, SpeedUp };

  void ShowNextTutorial(bool startGame);
  void AfterTrackRestart() { StartRoutine(SetUp()); }
  void EndTutorial() { ended = true; }

  Routine SetUp();
  void ShowCurrentUI();
  void FollowFinger();
  void BlendTimeScale();

  /// In the order of showing.
  std::vector<Ref<Object>> tutorials;
  bool hideGlobalUI = false;
  bool pauseAtStart = false;
  bool showAtStart = false;
  /// Real seconds that a blend takes.
  float lerpTime = 1;
  Curve slowDownInCurve, slowDownOutCurve;

  /// Empty until the race is ready.
  Ref<GameplayUI> gameplayUI;
  Ref<Object> currentTutorial;
  size_t tutorialPointer = 0;
  Blend blend = Blend::None;
  float currentLerpTime = 0;
  bool ended = false;
};

}  // namespace game
