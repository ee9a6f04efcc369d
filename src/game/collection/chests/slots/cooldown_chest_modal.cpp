/*
 * Fills a slot's dialog from its chest's status and redraws it when the chest becomes ready.
 * Opening stores the chest and two callbacks; each refresh then passes the preview to the inner
 * modal and chooses the buttons. Free unlocking is requested here, while the pay and open buttons
 * only forward to the callbacks. `Open` has to come before a refresh or a click on the start
 * button, as both use the chest unchecked.
 */
#include "game/collection/chests/slots/cooldown_chest_modal.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/chest_modal_reward_ads.h"
#include "game/collection/chests/chest_tiers.h"
#include "game/collection/chests/preview/chest_modal.h"
#include "game/collection/chests/slots/slot_rules.h"
#include "game/core/registries/game_data_holder.h"
#include "game/ui/countdown/ui_text_mesh_countdown.h"

namespace game {

using enum CooldownChestStatus;

DESCRIBE(CooldownChestModal) {
  FIELDS(unlockTimeContainer, payToOpenButton, openNowButton, startUnlockButton, payToOpenButtonText,
         payCurrencyImage, unlockingCountdown, startUnlockButtonCountdown, chestModal, speedUp);
  HANDLERS(Refresh, Close, OnStartUnlockClick, OnPayToOpenClick, OnOpenNowClick);
}

void CooldownChestModal::Open(std::shared_ptr<CooldownChest> chestData, std::function<void()> payToOpen,
                              std::function<void()> openNow) {
  // The dialog can be opened again for another chest. Without this, the former chest would go on
  // triggering refreshes.
  if (cooldownChestData) cooldownChestData->OnChestStatusChanged.RemoveAll(this);
  cooldownChestData = std::move(chestData);
  cooldownChestData->OnChestStatusChanged.Add(this, &CooldownChestModal::OnStatusChanged);
  onPayToOpen = std::move(payToOpen);
  onOpenNow = std::move(openNow);
  Refresh();
}

void CooldownChestModal::Refresh() {
  if (cooldownChestData->status == NO_CHEST) {
    Log::Warning("Opening dialog for no chest");
    return;
  }
  chestModal->Open(ModalChestInfo::FromTier(cooldownChestData->tier), /*showButtons=*/true,
                   [this] { OnPayToOpenClick(); });
  ShowButtons();
  speedUp->OnOpen(cooldownChestData);
}

void CooldownChestModal::Update() {
  // The price is read anew each frame while the chest unlocks; otherwise the text would keep the
  // value of the last refresh.
  if (cooldownChestData && cooldownChestData->status == PENDING_CHEST)
    payToOpenButtonText->text = fmt::to_string(cooldownChestData->gemsToOpen());
}

void CooldownChestModal::ShowButtons() {
  const CooldownChest& chest = *cooldownChestData;
  // Exactly one of the three buttons shows for a slot with a chest. A locked chest beside one that
  // is unlocking or ready cannot start for free, so it gets the pay button.
  const bool startsFree = chest.status == LOCKED_CHEST && !IsAnyChestOpening();
  startUnlockButton->SetActive(startsFree);
  payToOpenButton->SetActive(!startsFree && chest.status != OPENED_CHEST);
  openNowButton->SetActive(chest.status == OPENED_CHEST);
  unlockTimeContainer->SetActive(chest.status == PENDING_CHEST);
  ShowPrice();

  if (startsFree) {
    startUnlockButtonCountdown->SetTimeToText(ChestDefinition(chest.tier).time,
                                              TimeFormat::StringFormat_Chest);
  } else if (chest.status == PENDING_CHEST) {
    unlockingCountdown->CountdownForDuration(chest.currentChestTime(), TimeFormat::DecimalFormat_Chest,
                                             [this] { Close(); });
  }
}

void CooldownChestModal::ShowPrice() {
  const int gems = cooldownChestData->gemsToOpen();
  payCurrencyImage->sprite = gems != 0 ? GameDataHolder::instance().gem : GameDataHolder::instance().coin;
  payToOpenButtonText->text = fmt::to_string(gems);
}

Task<> CooldownChestModal::OnStartUnlockClick() {
  // Disabled until the answer is in, so that a second click cannot send a second request.
  startUnlockButton->interactable = false;
  const bool started = co_await cooldownChestData->UnlockChest();
  // The dialog may have been closed during the wait, and its button must not be touched then.
  if (!IsAlive()) co_return;
  startUnlockButton->interactable = true;
  // A chest that stays locked keeps its dialog, with the button to try again.
  started && cooldownChestData->tier == TUTORIAL_CHEST_TIER ? Close() : Refresh();
}

void CooldownChestModal::OnPayToOpenClick() {
  if (onPayToOpen) onPayToOpen();
}

void CooldownChestModal::OnOpenNowClick() {
  if (onOpenNow) onOpenNow();
}

void CooldownChestModal::OnStatusChanged() {
  // Other changes need no redraw from here: a free start is refreshed by its own click handler.
  if (cooldownChestData->status == OPENED_CHEST) Refresh();
}

}  // namespace game
