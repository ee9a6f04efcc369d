/*
 * Keeps a slot's card in step with its chest and carries out what a tap asks for. While enabled,
 * the card listens for status changes and redraws a frame after each; the per-frame update handles
 * the price, the ad mark and the end of an unlocking. A tap on a ready chest opens it directly,
 * while other chests get a dialog whose buttons lead back to the same action. That action holds
 * the flow guard until it ends, so further taps do nothing meanwhile.
 */
#include "game/collection/chests/slots/ui_chest_card_controller.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/chests/chest_navigation.h"
#include "game/collection/chests/chest_tiers.h"
#include "game/collection/chests/slots/cooldown_chest_modal.h"
#include "game/collection/chests/slots/slot_rules.h"
#include "game/core/profile/profile.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/request_canceled_exception.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "game/ui/countdown/ui_text_mesh_countdown.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game {

using enum CooldownChestStatus;

DESCRIBE(UIChestCardController) {
  FIELDS(chestIndex, countdownCtrl, background, chestImage, gemsText, chestTier, chestShadow, adsAviable,
         disabledContent, readyToOpenContent, openningContent, openedContent, BackGrounds, chestPopup);
  HANDLERS(ShowChestModal);
}

void UIChestCardController::Awake() {
  // This has to precede OnEnable, which uses the chest unchecked. An index without a slot throws.
  chestData = Profile::EquippedChests.at(chestIndex);
}

void UIChestCardController::OnEnable() {
  chestData->OnChestStatusChanged.Add(this, &UIChestCardController::UpdateAccordingToStatus);
  // Changes made while the card was disabled went unheard, so it is redrawn each time it is
  // enabled.
  UpdateAccordingToStatus();
}

void UIChestCardController::OnDisable() {
  chestData->OnChestStatusChanged.RemoveAll(this);
}

void UIChestCardController::Update() {
  if (chestData->status != PENDING_CHEST) return;
  gemsText->text = TmpIcons::gem + NumberFormatter::SeparateThousands(chestData->gemsToOpen());
  adsAviable->SetActive(CheckAds() && TutorialReached(TutorialState::CLICKTOCLOSEUPGRADEDIALOG));
  if (chestData->currentChestTime() <= 0) chestData->SetOpenChest();
}

void UIChestCardController::ShowChestModal() {
  if (chestData->status == NO_CHEST || flow.IsRunning()) return;
  if (chestData->status == OPENED_CHEST) {
    ShowChestMenu();
    return;
  }
  // One action serves both buttons, because it reads the status when clicked, not when the dialog
  // was opened.
  const auto act = [self = Ref(this)] { self->ShowChestMenu(); };
  popup = Instantiate<CooldownChestModal>(chestPopup, MainMenu());
  popup->Open(chestData, act, act);
}

Task<> UIChestCardController::ShowChestMenu() {
  const auto turn = flow.TryBegin();
  const CooldownChestStatus status = chestData->status;
  if (!turn || status == NO_CHEST) co_return;

  if (status == OPENED_CHEST) {
    co_await OpenChestScreen();
  } else if (status == LOCKED_CHEST && !IsAnyChestOpening()) {
    co_await chestData->UnlockChest();
  } else if (Profile::Gems >= chestData->gemsToOpen()) {
    co_await OpenChestWithGems(status == LOCKED_CHEST);
  } else if (co_await ModalWindow::ShowNoGemsDialog()) {
    CloseDialog();
    ShowShopAt(HeaderType::Gems);
  }
}

Task<> UIChestCardController::OpenChestWithGems(bool lockedChest) try {
  // A locked chest has not begun to unlock, so it takes the instant purchase instead of the one
  // for a running unlock.
  const bool bought =
      co_await (lockedChest ? chestData->UnlockChestWithGemsInstantly() : chestData->UnlockChestWithGems());
  if (bought) co_await OpenChestScreen();
} catch (const RequestCanceledException&) {
  LogCanceled("UIChestCardController.OpenChestWithGems");
}

Task<> UIChestCardController::OpenChestScreen() try {
  CloseDialog();
  // The card can be destroyed while the chest is being taken, so it is checked before the screen
  // is shown.
  if (co_await chestData->TakeChest() && IsAlive()) ShowChestScreen(chestData);
} catch (const RequestCanceledException&) {
  LogCanceled("UIChestCardController.OpenChestScreen");
}

void UIChestCardController::CloseDialog() {
  if (popup) popup->Close();
}

Task<> UIChestCardController::UpdateAccordingToStatus() {
  co_await NextFrame();
  if (IsAlive()) Draw();
}

void UIChestCardController::Draw() {
  const CooldownChestStatus status = chestData->status;
  // The sprites must stand in the order of the status values; `at` throws for a value beyond the
  // array.
  background->sprite = BackGrounds.at(static_cast<size_t>(status));
  disabledContent->SetActive(status == NO_CHEST);
  readyToOpenContent->SetActive(status == LOCKED_CHEST);
  openningContent->SetActive(status == PENDING_CHEST);
  openedContent->SetActive(status == OPENED_CHEST);
  chestImage->SetActive(status != NO_CHEST);
  chestShadow->SetActive(status != NO_CHEST);
  chestTier->SetActive(status == LOCKED_CHEST || status == OPENED_CHEST);
  // An empty slot has its picture and name hidden already, and the rest needs a chest's tier.
  if (status == NO_CHEST) return;

  // The tier is captured by value, so the text function does not depend on this card or its chest.
  ShowTranslated(*chestTier, [tier = chestData->tier] { return ChestName(tier); });
  ShowChestPicture(*chestImage, chestData->tier);
  if (status == PENDING_CHEST)
    countdownCtrl->CountdownForDuration(chestData->currentChestTime(), TimeFormat::DecimalFormat_Chest);
}

bool UIChestCardController::CheckAds() const {
  if (!chestData->chestTime) return false;
  const std::optional<int> wait = chestData->chestTime->ads_next_speedUp;
  // Without a wait an ad is available at once. With one, a chest opened at 1000 with a wait of 300
  // qualifies from 1300 on.
  return !wait || chestData->timeChestOpened + *wait <= WallClock::Seconds();
}

}  // namespace game
