#include "game/tutorial/tutorial_state_handler.h"

#include "engine/scene/describe.h"
#include "game/collection/chests/cooldown_chest.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/connection_panel.h"
#include "game/server/request_canceled_exception.h"
#include "game/server/server_api.h"

namespace game {

using enum TutorialState;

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
  const ServerApi::ActionKey key;
  for (int asked = 1;; ++asked) {
    key.SetAskedAgain(asked < ServerApi::MOST_ASKS);
    if (co_await ServerApi::SendTutorialStateAsync(step, key) || asked == ServerApi::MOST_ASKS) co_return;
    co_await ConnectionPanel::Hold().WaitForRetry(ConnectionPanel::Cause::Refused);
  }
} catch (const RequestCanceledException&) {
  LogCanceled(flow);
}

Task<> TutorialStateHandler::Init() try {
  Log::Info("TutorialStateHandler.Init()");
  co_await WaitUntil([this] { return !IsAlive() || Profile::DataInitialized; });
  if (!IsAlive()) co_return;
  // Read while the menu loads: the menu shows nothing until it knows whether the start goes on to a race.
  const bool readsStep = Profile::IsRegistered() && !skipTutorial;
  Task<int> storedStep;
  if (readsStep) storedStep = ServerApi::FetchTutorialStateAsync();
  co_await WaitUntil([this] { return !IsAlive() || GameManager::Instance()->MainMenu; });
  if (!IsAlive()) co_return;

  if (Profile::IsRegistered() && skipTutorial) {
    Enter(ENDTUTORIAL);
  } else if (readsStep) {
    Enter(TutorialNumberToState(co_await storedStep));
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

// A guided step moves on from what has happened in the game, not only from the tap that it asks for: a tap
// that came before the guide showed, or before the step before it had moved on, did the same work, and the
// guide would otherwise point at a button that has been spent. The server learns the step as from a tap.
void TutorialStateHandler::Update() {
  if (waitingToSetState || !IsStepDone(currentState)) return;
  SendTutorialStep(static_cast<int>(currentState) + 1, "TutorialStateHandler.Update");
  SetNextState();
}

bool TutorialStateHandler::IsStepDone(TutorialState state) const {
  // Each step is played in the menu, which is put away during a race. Until it is back, the slots do not yet
  // hold the chest that the tutorial's race earns.
  const Ref<UIMainMenu> menu = MainMenu();
  if (!menu || !menu->Owner().IsActiveInHierarchy()) return false;
  const CooldownChestStatus firstSlot = Profile::EquippedChests.front()->status;
  const auto isScreen = [&](ScreenName screen) {
    return menu->CurrentScreen() && menu->CurrentScreen() == menu->GetScreen(screen);
  };
  switch (state) {
    case CLICKONCHEST:
      return firstSlot != CooldownChestStatus::LOCKED_CHEST || IsShowing(CLICKTOSTARTOPENCHEST);
    case CLICKTOSTARTOPENCHEST:
      return firstSlot != CooldownChestStatus::LOCKED_CHEST;
    case CLICKTOOPENCHEST:
      return firstSlot == CooldownChestStatus::NO_CHEST || isScreen(ScreenName::Chest);
    // The deck, with the card to upgrade.
    case CLICKONPROFILE:
      return IsShowing(CLICKONSKIER);
    // A card's upgrade dialog.
    case CLICKONSKIER:
      return IsShowing(CLICKONUPGRADE);
    case CLICKONUPGRADE: {
      const std::optional<CardData> upgraded = Profile::FindCard(skierCardId);
      return upgradeAgreed || (upgraded && upgraded->owned);
    }
    // Its element sits on the dialog's cross.
    case CLICKTOCLOSEUPGRADEDIALOG:
      return !IsShowing(CLICKTOCLOSEUPGRADEDIALOG);
    // The home screen.
    case CLICKTOGOHOME:
      return IsShowing(CLICKONGOSKIING);
    case CLICKONGOSKIING:
      return isScreen(ScreenName::Track);
    default:
      return false;
  }
}

bool TutorialStateHandler::MovesOnFromOutcome(TutorialState state) {
  return state == CLICKTOSTARTOPENCHEST || state == CLICKTOOPENCHEST || state == CLICKONUPGRADE;
}

// Only the upgrade step's card can be upgraded while the step shows.
void TutorialStateHandler::OnUpgradeAgreed() {
  if (currentState == CLICKONUPGRADE) upgradeAgreed = true;
}

bool TutorialStateHandler::IsShowing(TutorialState state) const {
  const auto holder = activeTutorials.find(state);
  return holder != activeTutorials.end() && holder->second;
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

// The chest may have been unlocked or opened without its step reaching the server.
void TutorialStateHandler::FollowFirstSlot() {
  if (currentState < CLICKONCHEST || currentState > CLICKTOOPENCHEST) return;
  const CooldownChestStatus status = Profile::EquippedChests.front()->status;
  if (status == CooldownChestStatus::LOCKED_CHEST) Enter(CLICKONCHEST);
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
