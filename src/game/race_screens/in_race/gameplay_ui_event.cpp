// What the display does only in an event's race.

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/events/event_api.h"
#include "game/events/event_attempts.h"
#include "game/events/race/event_rewards_screen.h"
#include "game/events/race/slot_machine.h"
#include "game/race/skier/skier.h"
#include "game/race_screens/in_race/gameplay_ui.h"

namespace game {
namespace {

// Turns a missing modifier into one whose type and tier both say "none", so that the result can be
// sent with two modifiers whatever the draw gave.
DefinitionEventModifier OrNone(const DefinitionEventModifier* modifier) {
  DefinitionEventModifier none;
  none.type = none.tier = EventEntry::NO_MODIFIER;
  return modifier ? *modifier : none;
}

}  // namespace

void GameplayUI::ShowEventAttempts() {
  for (const Ref<Text>& text : {pauseEventAttemps, crashedEventAttemps}) {
    text->Owner().Parent()->SetActive(IsRankedEventRace());
    text->text = std::to_string(DataHolder::currentEvent.attemps);
  }
  // Turns both buttons off but not on again when attempts remain.
  if (AreAttemptsUsedUp()) pauseRestartButton->interactable = crashedRestartButton->interactable = false;
}

Task<bool> GameplayUI::BeginNextEventRun() {
  ShowEventAttempts();
  // The attempt is spent before the old run is reported, so a refused attempt reports nothing. The
  // false then lands in isLeaving in OnRestartPressed, which lets the player tap again.
  if (AreAttemptsUsedUp() || !co_await SpendEventAttempt()) co_return false;
  co_await ReportEventRun();
  co_return true;
}

Task<> GameplayUI::ReportEventRun() {
  if (GameManager::Instance()->gameMode != GameMode::Event || DataHolder::definitionEventModifiers.empty())
    co_return;
  const ChestRewards rewards = co_await ServerApi::SendEventResult(
      DataHolder::currentUserPlayer->id_card, DataHolder::currentEvent.event_id, skier->PenaltyCounter(),
      OrNone(slotMachine->leftModifier), OrNone(slotMachine->rightModifier), /*finishStatus=*/true);
  // The scene may have been destroyed during the request, so no member is touched before this
  // check.
  if (!IsAlive()) co_return;
  if (!rewards.empty()) co_await eventRewardsScreen->Show(rewards);

  // Neither the rewards nor the slot machine's prices have reached the mirror.
  Profile::LoadOnlineProfileDataAsync();
  // Cards are fetched again just when something was won. Neither fetch is awaited, so the restart,
  // exit or verdict that follows does not wait for them.
  if (!rewards.empty()) Profile::LoadOnlineCardsDataAsync();
}

}  // namespace game
