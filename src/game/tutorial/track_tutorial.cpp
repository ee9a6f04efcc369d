/*
 * Ties the speed of a tutorial race to the player's finger and shows the hint panels over it.
 * SetUp waits for the skier, then fills the shared state; from there Update blends the speed and
 * picks the blend's direction from the touch. A finish or a crash sets `ended`, which holds the
 * speed at 1 until a restart runs SetUp again.
 */
#include "game/tutorial/track_tutorial.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/race/game_events.h"
#include "game/race/skier/skier.h"
#include "game/race_screens/in_race/gameplay_ui.h"

namespace game {
namespace {

/// Keeps the race at sixty steps in each real second.
void SetRaceSpeed(float timeScale) {
  Time::SetTimeScale(timeScale);
  // At a scale of 0.5 game time runs half as fast and the step is half as long, so the real time
  // between steps is unchanged.
  Time::SetFixedDeltaTime(timeScale * Time::DEFAULT_FIXED_STEP);
}

}  // namespace

DESCRIBE(TrackTutorial) {
  FIELDS(tutorials, hideGlobalUI, pauseAtStart, showAtStart, lerpTime, slowDownInCurve, slowDownOutCurve);
  HANDLERS(ShowNextTutorial);
}

void TrackTutorial::Start() {
  Owner().KeepAcrossScenes();
  GameManager::Instance()->AfterTrackRestart.Add(this, &TrackTutorial::AfterTrackRestart);
  GameManager::Instance()->OnBeforeRestartScreen.Add(this, &TrackTutorial::DestroyObject);
  GameEvents::OnSkierFinish.Add(this, &TrackTutorial::EndTutorial);
  GameEvents::OnCrashed.Add(this, &TrackTutorial::EndTutorial);
  StartRoutine(SetUp());
}

void TrackTutorial::Update() {
  if (!gameplayUI) return;
  if (ended) {
    SetRaceSpeed(1);
    currentTutorial->SetActive(false);
    return;
  }
  BlendTimeScale();
  if (gameplayUI->skier->State() == Skier::SkierStates::PLAYING) FollowFinger();
}

void TrackTutorial::OnDestroy() {
  // The time scale is global and would outlast this object.
  SetRaceSpeed(1);
}

void TrackTutorial::ShowNextTutorial(bool startGame) {
  if (startGame) {
    gameplayUI->skier->ContinueSkiing();
    gameplayUI->StartCountdownSequence();
  }
  ShowCurrentUI();
  // The race's own hint waits for a lifted finger.
  if (startGame) currentTutorial->SetActive(false);
}

Routine TrackTutorial::SetUp() {
  const Ref<GameplayUI> display = Scenes::FindFirst<GameplayUI>();
  display->HideAllUI(hideGlobalUI);
  // A skier who is still being prepared would forget the pause.
  co_await WaitWhile([display] { return display->skier->State() == Skier::SkierStates::STANDING; });

  // Setting gameplayUI lets Update run; no wait follows, so Update never sees the fields below
  // half set.
  gameplayUI = display;
  currentTutorial = tutorials.at(0);
  tutorialPointer = 0;
  blend = Blend::None;
  ended = false;
  if (showAtStart) ShowCurrentUI();
  if (pauseAtStart) display->skier->PauseSkiing();
}

void TrackTutorial::ShowCurrentUI() {
  // After the last panel the pointer stays at the end and that panel remains the current one.
  if (tutorialPointer == tutorials.size()) return;
  currentTutorial->SetActive(false);
  currentTutorial = tutorials[tutorialPointer++];
  currentTutorial->SetActive(true);
}

void TrackTutorial::FollowFinger() {
  const Blend wanted = Input::FirstTouch() ? Blend::SpeedUp : Blend::SlowDown;
  // Equal means the finger has not changed, so a blend restarts only on a change.
  if (std::exchange(blend, wanted) == wanted) return;
  currentTutorial->SetActive(wanted == Blend::SlowDown);
  currentLerpTime = 0;
}

void TrackTutorial::BlendTimeScale() {
  if (blend == Blend::None || currentLerpTime >= lerpTime) return;
  const float progress = currentLerpTime / lerpTime;
  // Each frame starts from the present scale, so the effect compounds: a curve value of 0.5 takes
  // 0.8 to 0.4, then to 0.2.
  SetRaceSpeed(blend == Blend::SlowDown ? Lerp(Time::TimeScale(), 0, slowDownInCurve(progress))
                                        : Lerp(Time::TimeScale(), 1, slowDownOutCurve(progress)));
  // Scaled time would stall as the race nears a standstill.
  currentLerpTime += Time::UnscaledDeltaTime();
}

}  // namespace game
