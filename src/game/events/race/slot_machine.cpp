/*
 * Draws two modifiers of different types before an event race, lets the player redraw them for
 * gems or a video ad, and starts the race with those that count. Set fills the view and draws at
 * once, then waits for the server to tell whether the second slot is open. Two flags, isRolling
 * and awaitsUpgrade, hold the buttons back in the meantime, and UpdateButtons must follow a change
 * to either. A redraw, however it was paid for, ends in Reroll, which leaves isRolling set until
 * ResetRerollButtons is called.
 */
#include "game/events/race/slot_machine.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/processors/wheel_reroll_ad_processor.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/registries/track_holder.h"
#include "game/events/event_api.h"
#include "game/events/race/modifier_views.h"
#include "game/events/race/upgrades.h"
#include "game/race/game_events.h"
#include "game/race_screens/in_race/gameplay_ui.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/audio/audio_library.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/countdown/ui_text_mesh_countdown.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/tool_tips/tool_tip_window.h"

namespace game {
namespace {

using DataHolder::currentEvent;

/// Its courses leave no room for a boost at the start.
constexpr int SLALOM = 2;

DefinitionUpgrades SlotUpgrade() {
  return Upgrades::GetUpgradeDefinitionById(UpgradeIDs::AdditionalSlotMachine);
}

const DefinitionEventModifier* PickRandomModifier(const DefinitionEventModifier* except, bool rightSlot) {
  return PickModifier(DataHolder::definitionEventModifiers, GameManager::Instance()->Track->discipline,
                      except, rightSlot, Random::Shared().Value());
}

}  // namespace

const DefinitionEventModifier* PickModifier(std::span<const DefinitionEventModifier> rows, int discipline,
                                            const DefinitionEventModifier* except, bool rightSlot,
                                            float roll) {
  // Each row that may be drawn is stored with the sum of the weights up to and including its own.
  // Weights of 10, 30 and 60 give 10, 40 and 100; a roll of 0.35 becomes 35, and the first sum not
  // below it is 40, the second row.
  int total = 0;
  std::vector<std::pair<int, const DefinitionEventModifier*>> runningSums;
  for (const DefinitionEventModifier& row : rows) {
    if (discipline == SLALOM && EventModifierTypes{row.type} == EventModifierTypes::StartBoost) continue;
    // The whole type is left out, not just the same row, so the two reels cannot show two tiers of
    // one modifier.
    if (except && row.type == except->type) continue;
    total += rightSlot ? row.probability_right_slot : row.probability_left_slot;
    runningSums.emplace_back(total, &row);
  }
  for (const auto& [sum, row] : runningSums) {
    if (roll * static_cast<float>(total) <= static_cast<float>(sum)) return row;
  }
  // The last sum equals the total, so a roll of up to 1 finds a row unless the filters above have
  // left none.
  return nullptr;
}

DESCRIBE(SlotMachine) {
  FIELDS(startButton, rerollForGemsButton, rerollForVideoAdButton, unlockAdditionalSlotButton,
         unlockAdditionalSlotTooltip, rerollForGemsTooltip, unlockWindowText, unlockPrice, rerollForGemsPrice,
         countdown, leftReel, rightReel, lockClosed, modifierInfoContent, modifierInfoPrefab, animator);
  OPTIONAL_FIELDS(gameplayUI);
  HANDLERS(StartSkiing, RerollForGems, RerollForAdVideo, UnlockAdditionalSlot, ResetRerollButtons, PlaySfx);
}

void SlotMachine::OnDisable() {
  // Set subscribes on each enabling, so this must undo it, or one reward would be handled twice
  // after the next.
  AdMob::OnReward.RemoveAll(this);
}

EventEntry SlotMachine::Entry() const {
  return {.id_event = currentEvent.event_id,
          .action = static_cast<int>(currentEvent.raceType),
          .leftModifier = leftModifier ? leftModifier->type : EventEntry::NO_MODIFIER,
          .rightModifier = rightModifier ? rightModifier->type : EventEntry::NO_MODIFIER};
}

// The try block spans the whole coroutine, so a request cancelled during the wait ends in the log
// instead of leaving through the task.
Task<> SlotMachine::Set() try {
  const EventDetail& detail = *currentEvent.detailData;
  rerollForGemsPrice->text = NumberFormatter::SeparateThousands(detail.reroll_fee);
  unlockPrice->text = NumberFormatter::SeparateThousands(SlotUpgrade().price);
  // The duration is in seconds and is shown in whole hours, rounded down: 7200 gives 2, and 5400
  // gives 1.
  ShowTranslated(*unlockWindowText, "EvntUnlockTxt", {{"%s", std::to_string(SlotUpgrade().duration / 3600)}});

  adProcessor =
      std::make_shared<WheelRerollAdProcessor>(currentEvent.event_id, detail.video_modifier_attempt);
  adProcessor->onAdClosed.Add(this, &SlotMachine::ResetRerollButtons);
  adProcessor->onAdFailedToShow.Add(this, &SlotMachine::ResetRerollButtons);
  AdMob::OnReward.Add(this, &SlotMachine::OnReward);

  ShowModifierInfo();
  leftReel->FillRandom();
  rightReel->FillRandom();
  // Comes before the wait, so the reels already have their result while the upgrades load.
  Draw();
  UpdateButtons();

  upgradesLoaded = co_await Upgrades::GetInitialData();
  // The component may have gone during the wait, and its members must not be touched then.
  if (!IsAlive()) co_return;
  if (const auto upgrade = Upgrades::GetUpgradeById(UpgradeIDs::AdditionalSlotMachine))
    OpenAdditionalSlot(upgrade->end_time);
  awaitsUpgrade = false;
  UpdateButtons();
} catch (const RequestCanceledException&) {
  LogCanceled("SlotMachine.Set");
}

void SlotMachine::ShowModifierInfo() {
  std::set<int> explained;
  for (const DefinitionEventModifier& row : DataHolder::definitionEventModifiers) {
    // The first row of a type stands for all its tiers: it supplies the icon and description, and
    // the panel collects the strengths of the others itself.
    if (explained.insert(row.type).second)
      Instantiate<ModifierInfoUI>(modifierInfoPrefab, modifierInfoContent)->Set(row);
  }
}

void SlotMachine::Draw() {
  leftModifier = PickRandomModifier(nullptr, /*rightSlot=*/false);
  // The left reel has to be drawn first, since its type is barred from the right one. If the left
  // came out null, nothing is barred.
  rightModifier = PickRandomModifier(leftModifier, /*rightSlot=*/true);
  leftReel->FillSlot(leftModifier);
  rightReel->FillSlot(rightModifier);
}

void SlotMachine::Reroll() {
  Draw();
  // The buttons stay off here, since isRolling is cleared only by ResetRerollButtons.
  animator->SetTrigger("Reroll");
}

void SlotMachine::OpenAdditionalSlot(int64_t endTime) {
  additionalSlotEnabled = true;
  lockClosed->SetActive(false);
  countdown->SetActive(true);
  countdown->CountdownTillUnixTimestamp(endTime, TimeFormat::StringFormat_Chest, /*activeSpinner=*/true);
}

void SlotMachine::UpdateButtons() {
  rerollForGemsButton->interactable = !isRolling;
  rerollForVideoAdButton->interactable = !isRolling && currentEvent.detailData->video_modifier_attempt > 0;
  // The start waits for the upgrade because StartSkiing reads additionalSlotEnabled to decide
  // whether the right modifier counts.
  startButton->interactable = !isRolling && !awaitsUpgrade;
  unlockAdditionalSlotButton->interactable = !awaitsUpgrade && upgradesLoaded;
}

void SlotMachine::StartSkiing() {
  gameplayUI->SetActive(true);
  SetActive(false);
  gameplayUI->StartCountdownSequence();
  if (leftModifier) GameEvents::OnModifierActivate.Raise(*leftModifier);
  // The right reel is drawn and shown even while its slot is locked, so the slot has to be checked
  // here.
  if (rightModifier && additionalSlotEnabled) GameEvents::OnModifierActivate.Raise(*rightModifier);
}

Task<> SlotMachine::RerollForGems() {
  isRolling = true;
  UpdateButtons();
  const bool paid = co_await ServerApi::BuyRerollModifiers(currentEvent.event_id);
  if (!IsAlive()) co_return;
  if (paid) co_return Reroll();
  rerollForGemsTooltip->ShowToolTip();
  ResetRerollButtons();
}

void SlotMachine::RerollForAdVideo() {
  isRolling = true;
  UpdateButtons();
  // The outcome arrives through the listeners that Set added: OnReward redraws, while closing the
  // ad or failing to show it frees the buttons.
  adProcessor->RequestAd();
}

Task<> SlotMachine::OnReward() {
  // The reward event is not tied to this processor, so a reward that comes while it is not running
  // is ignored.
  if (!adProcessor->IsRunning() || !co_await adProcessor->AdReward()) co_return;
  int& adsLeft = currentEvent.detailData->video_modifier_attempt;
  // The processor's answer outranks the local count. With another video allowed, 3 becomes 2 but 1
  // stays 1, so the button remains usable; without one, the count drops to 0.
  adsLeft = adProcessor->data.next_video ? std::max(adsLeft - 1, 1) : 0;
  co_await NextFrame();
  if (IsAlive()) Reroll();
}

Task<> SlotMachine::UnlockAdditionalSlot() {
  // Blocks a second purchase, and also the start, until the answer is in.
  awaitsUpgrade = true;
  UpdateButtons();
  const bool paid = co_await ServerApi::BuyUpgrade(UpgradeIDs::AdditionalSlotMachine);
  if (!IsAlive()) co_return;
  // The end is reckoned from the local clock, without reading the upgrades again: bought at 1000
  // with a duration of 7200, the slot counts down to 8200.
  paid ? OpenAdditionalSlot(WallClock::UnixSeconds() + SlotUpgrade().duration)
       : unlockAdditionalSlotTooltip->ShowToolTip();
  awaitsUpgrade = false;
  UpdateButtons();
}

void SlotMachine::ResetRerollButtons() {
  isRolling = false;
  UpdateButtons();
}

void SlotMachine::PlaySfx() {
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().slotMachine);
}

}  // namespace game
