#pragma once

#include <map>

#include "game/prelude.h"
#include "game/server/action_key.h"
#include "game/tutorial/tutorial_state.h"

namespace game {

/// The base of whatever plays one step of the tutorial.
class UITutorial : public Component {
  COMPONENT(UITutorial, Component)

 public:
  virtual void StartTutorialSequence() = 0;

  /// The state in which it acts.
  TutorialState state = TutorialState::FIRSTSTART;
  /// Its rank among the elements of that state.
  int tutorialPriority = 0;
  /// Another element holds its state.
  bool suspended = false;
};

/// Keeps the tutorial's state, which it reads from the server at the start. It sits beside the game manager.
class TutorialStateHandler : public Component {
  COMPONENT(TutorialStateHandler, Component)

 public:
  /// Raised whenever the state has been settled or has moved.
  static inline Event<> OnStateChanged;
  /// Raised by a guided step that was hidden before it was tapped.
  static inline Event<> ResetTutorialPart;

  void Start() override { Init(); }
  void Update() override;

  TutorialState CurrentState() const { return currentState; }
  /// Whether `state` has been reached or passed.
  bool IsOlderState(TutorialState state) const { return currentState >= state; }
  bool TrackTutorialActive() const { return currentState == TutorialState::SECONDMAPSTART; }
  bool IsStateInCurrentSequence(TutorialState state) const;
  /// True until the state has been read at the start, and again while a delayed advance is pending.
  bool WaitingToSetState() const { return waitingToSetState; }
  /// Ends when `WaitingToSetState` is false.
  Routine WaitUntilSettled();

  void SetNextState();
  /// `delay` is in seconds of game time.
  Task<> SetNextStateAfterDelay(float delay);
  void SetState(TutorialState state);

  /// Makes `element` the one that plays its state, unless one of at least its rank does.
  bool AddActiveState(Ref<UITutorial> element);
  void RemoveActiveState(TutorialState state);
  bool CheckIfActiveState(const UITutorial& element) const;
  /// The state that an interrupted sequence falls back to.
  TutorialState NearestResetableTutorial() const { return nearestResetableTutorial; }
  /// Whether the game shows that what `state` asks for has been done, whichever way the player did it.
  bool IsStepDone(TutorialState state) const;
  /// Whether `state` asks for an action that the server may refuse. Such a step moves on once `IsStepDone`
  /// sees the action done, never from its tap alone, and its guide comes back when the action did not go
  /// through.
  static bool MovesOnFromOutcome(TutorialState state);
  /// The server has agreed to an upgrade, before the cards that show it have been read again.
  void OnUpgradeAgreed();

 private:
  Task<> Init();
  void FollowFirstSlot();
  void SkipUpgradeIfDone();
  /// Whether the element of `state` is on screen.
  bool IsShowing(TutorialState state) const;
  void Enter(TutorialState state);
  TutorialState FindNearestResettableTutorial() const;

  bool skipTutorial = false;
  TutorialSequences tutorialResettableParts;
  std::vector<TutorialState> skipablePartsAtStart;
  /// The card that the tutorial's upgrade gives.
  int skierCardId = 53;

  std::map<TutorialState, Ref<UITutorial>> activeTutorials;
  size_t currentSequence = 0;
  TutorialState currentState = TutorialState::FIRSTSTART;
  TutorialState nearestResetableTutorial = TutorialState::FIRSTSTART;
  bool waitingToSetState = true;
  bool upgradeAgreed = false;
};

/// The game manager's tutorial; empty during a restart.
Ref<TutorialStateHandler> Tutorial();
/// Whether the tutorial has reached or passed `state`.
bool TutorialReached(TutorialState state);
/// Whether a race may be left before its end. The tutorial's races may not, until their chest has been
/// started, since the tutorial could not go on without it.
bool MayLeaveRace();

/// Stores a step on the server, for a caller that does not wait. `flow` names it if a restart cancels that.
Task<> SendTutorialStep(int step, std::string flow);

namespace ServerApi {
/// The stored step number. A refusal is asked again behind the connection panel: a step that the server did
/// not tell is no step, least of all the tutorial's end.
Task<int> FetchTutorialStateAsync();
Task<bool> SendTutorialStateAsync(int step, ActionKey key = {});
}  // namespace ServerApi

}  // namespace game
