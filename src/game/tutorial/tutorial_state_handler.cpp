#include "game/tutorial/tutorial_state_handler.h"

#include "engine/scene/describe.h"
#include "game/collection/chests/cooldown_chest.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/connection_panel.h"
#include "game/server/request_canceled_exception.h"

namespace game {

using enum TutorialState;

/// Of one step, each followed by the connection panel. The server refuses a step it does not know for good.
constexpr int MOST_STEP_REFUSALS = 3;

DESCRIBE(UITutorial) {
  FIELDS(state, tutorialPriority);
}

DESCRIBE(TutorialStateHandler) {
  FIELDS(skipTutorial, tutorialResettableParts, skipablePartsAtStart, skierCardId);
}

Ref<TutorialStateHandler> Tutorial() {
  const Ref<GameManager> manager = GameManager::Instance();
  return manager ? manager->Tutorial : nullptr;
}

bool TutorialReached(TutorialState state) {
  return Tutorial() && Tutorial()->IsOlderState(state);
}

bool MayLeaveRace() {
  return TutorialReached(CLICKTOSTARTOPENCHEST);
}

Task<> SendTutorialStep(int step, std::string flow) try {
  // A refused step is asked again, as a lost one is: the last one would otherwise never be stored. The server
  // keeps the furthest step, so a late one does no harm.
  for (int refusals = 0; !co_await ServerApi::SendTutorialStateAsync(step) && refusals < MOST_STEP_REFUSALS;
       ++refusals) {
    co_await ConnectionPanel::Hold().WaitForRetry();
  }
} catch (const RequestCanceledException&) {
  LogCanceled(flow);
}

Task<> TutorialStateHandler::Init() try {
  Log::Info("TutorialStateHandler.Init()");
  co_await WaitUntil(
      [this] { return !IsAlive() || (Profile::DataInitialized && GameManager::Instance()->MainMenu); });
  if (!IsAlive()) co_return;

  if (Profile::IsRegistered() && skipTutorial) {
    Enter(ENDTUTORIAL);
  } else if (Profile::IsRegistered()) {
    Enter(TutorialNumberToState(co_await ServerApi::FetchTutorialStateAsync()));
    Log::Info("Got tutorial state from server: {}", EnumName(currentState));
    FollowFirstSlot();
    SkipUpgradeIfDone();
  }
  nearestResetableTutorial = currentState;
  Enter(ResumeState(tutorialResettableParts, skipablePartsAtStart, currentState));
  Log::Info("New Tutorial State = {}", EnumName(currentState));
  OnStateChanged.Raise();
  waitingToSetState = false;
} catch (const RequestCanceledException&) {
  LogCanceled("TutorialStateHandler.Start");
}

bool TutorialStateHandler::IsStateInCurrentSequence(TutorialState state) const {
  return std::ranges::count(tutorialResettableParts.at(currentSequence), state) > 0;
}

Routine TutorialStateHandler::WaitUntilSettled() {
  while (waitingToSetState) co_await NextFrame();
}

void TutorialStateHandler::SetNextState() {
  if (currentState != ENDTUTORIAL) {
    const auto& sequence = tutorialResettableParts.at(currentSequence);
    if (auto place = std::ranges::find(sequence, currentState); place == sequence.end()) {
      Log::Error("Tutorial state not present in current tutorial sequence");
    } else {
      Enter(++place != sequence.end() ? *place : tutorialResettableParts.at(currentSequence + 1).at(0));
    }
    SkipUpgradeIfDone();
    Log::Info("SETTING STATE: {}", EnumName(currentState));
  }
  OnStateChanged.Raise();
}

Task<> TutorialStateHandler::SetNextStateAfterDelay(float delay) {
  waitingToSetState = true;
  co_await WaitForSeconds(delay);
  if (!IsAlive()) co_return;
  SetNextState();
  waitingToSetState = false;
}

void TutorialStateHandler::SetState(TutorialState state) {
  Enter(state);
  if (IsStateInCurrentSequence(state)) OnStateChanged.Raise();
}

bool TutorialStateHandler::AddActiveState(Ref<UITutorial> element) {
  Ref<UITutorial>& holder = activeTutorials[element->state];
  if (holder && holder->tutorialPriority >= element->tutorialPriority) {
    element->suspended = true;
    nearestResetableTutorial = FindNearestResettableTutorial();
    return false;
  }
  if (holder) holder->suspended = true;
  holder = element;
  return true;
}

void TutorialStateHandler::RemoveActiveState(TutorialState state) {
  activeTutorials.erase(state);
  nearestResetableTutorial = FindNearestResettableTutorial();
}

bool TutorialStateHandler::CheckIfActiveState(const UITutorial& element) const {
  const auto holder = activeTutorials.find(element.state);
  return holder != activeTutorials.end() && holder->second &&
         holder->second->tutorialPriority == element.tutorialPriority;
}

void TutorialStateHandler::CatchUpWithChest() {
  if (waitingToSetState) return;
  const TutorialState before = currentState;
  FollowFirstSlot();
  if (currentState != before) OnStateChanged.Raise();
}

// The chest may have been unlocked or opened without its step reaching the server.
void TutorialStateHandler::FollowFirstSlot() {
  if (currentState < CLICKONCHEST || currentState > CLICKTOOPENCHEST) return;
  const CooldownChestStatus status = Profile::EquippedChests.front()->status;
  if (status == CooldownChestStatus::NO_CHEST) Enter(CLICKONPROFILE);
  if (status == CooldownChestStatus::OPENED_CHEST) Enter(CLICKTOOPENCHEST);
}

void TutorialStateHandler::SkipUpgradeIfDone() {
  const std::optional<CardData> upgraded = Profile::FindCard(skierCardId);
  if (currentState <= CLICKONUPGRADE && upgraded && upgraded->owned) Enter(CLICKTOGOHOME);
}

void TutorialStateHandler::Enter(TutorialState state) {
  Log::Info("Setting tutorial state to {}", EnumName(state));
  currentState = state;
  currentSequence = SequenceOf(tutorialResettableParts, state).value_or(currentSequence);
}

TutorialState TutorialStateHandler::FindNearestResettableTutorial() const {
  const auto& sequence = tutorialResettableParts.at(currentSequence);
  for (const TutorialState state : sequence | std::views::reverse) {
    if (activeTutorials.contains(state)) return state;
  }
  return sequence.at(0);
}

}  // namespace game
