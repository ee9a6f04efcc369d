/*
 * Asks the player to make room before a race and tells the caller whether the race goes on. With
 * all slots full, `Show` builds the dialog either for the busy chest or, if none is busy, for all
 * of them, then waits for the result. Only the race button answers true; opening chests or leaving
 * for the home screen or the shop answers false. Both ways of opening share one flow guard, which
 * also blocks the race button while either runs.
 */
#include "game/collection/chests/slots/full_chests_modal.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/chests/chest_api.h"
#include "game/collection/chests/chest_navigation.h"
#include "game/collection/chests/chest_tiers.h"
#include "game/collection/chests/instant_chest.h"
#include "game/collection/chests/slots/cooldown_chest_modal.h"
#include "game/collection/chests/slots/slot_rules.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/countdown/ui_text_mesh_countdown.h"
#include "game/ui/dialogs/modal_window.h"

namespace game {
namespace {

std::vector<int> SlotTiers() {
  std::vector<int> tiers;
  for (const auto& slot : Profile::EquippedChests) tiers.push_back(slot->tier);
  return tiers;
}

/// Opens those of the bought chests whose contents arrive. The server has credited the others all the same.
Task<> OpenBoughtChests(std::vector<int> tiers, std::vector<ChestRewards> contents) {
  if (contents.size() < tiers.size())
    Log::Error("Did not receive results for all chests - got {}, expected {}", contents.size(), tiers.size());

  std::vector<std::shared_ptr<IChest>> chests;
  // Tiers and contents are paired by position. Four tiers with three contents give three chests,
  // from the first three tiers.
  for (size_t i = 0; i < std::min(contents.size(), tiers.size()); ++i) {
    chests.push_back(std::make_shared<InstantChest>());
    chests.back()->tier = tiers[i];
    chests.back()->rewards = std::move(contents[i]);
  }
  if (!chests.empty()) ShowChestScreen(chests);
  co_await Profile::LoadChests();
  if (!chests.empty()) co_return;

  // Otherwise it is the chest screen that reloads these.
  co_await Profile::LoadOnlineProfileDataAsync();
  co_await Profile::LoadCardsAndSkills();
  if (const Ref<UIMainMenu> menu = MainMenu()) menu->RefreshTopPanelData();
}

}  // namespace

DESCRIBE(ChestTierInfo) {
  FIELDS(image, text, countdown);
}

void ChestTierInfo::Init(int tier) {
  ShowChestPicture(*image, tier);
  text->text = ChestName(tier);
  ColorByTier(*text, tier);
  countdown->SetTimeToText(ChestDefinition(tier).time, TimeFormat::StringFormat_Chest);
}

DESCRIBE(FullChestsModal) {
  FIELDS(singleChestContainer, allChestsContainer, openAllButton, loadingButton, chestTierInfos, oldPriceText,
         openAllButtonText);
  HANDLERS(RaceClick, HomeClick, OpenAllClick);
}

Task<bool> FullChestsModal::Show() {
  if (!AreAllSlotsFull()) co_return true;
  const Ref<FullChestsModal> dialog = Instantiate<FullChestsModal>("Chests/FullChestsModal", MainMenu());
  for (const auto& slot : Profile::EquippedChests) {
    // Should several slots be busy, the last one is taken. If none is, `chest` stays null, which
    // selects the view of all slots.
    if (slot->IsBusy()) dialog->chest = slot;
  }
  dialog->chest ? dialog->ShowSingleChest() : dialog->ShowAllChests();
  co_return co_await dialog->result.GetTask();
}

void FullChestsModal::Close(bool shouldContinue) {
  // A purchase can finish after the object is gone, so only the destruction depends on this check.
  if (IsAlive()) DestroyObject();
  result.Complete(shouldContinue);
}

void FullChestsModal::ShowSingleChest() {
  singleChestContainer->SetActive(true);
  // Paying and opening share one action, because OpenSingleChest decides by the chest's status
  // whether gems are needed.
  const auto open = [this] { OpenSingleChest(); };
  Get<CooldownChestModal>()->Open(chest, open, open);
}

void FullChestsModal::ShowAllChests() {
  allChestsContainer->SetActive(true);
  int oldPrice = 0;
  for (size_t i = 0; const int tier : SlotTiers()) {
    // The scene needs at least as many entries here as there are slots, since `at` throws past the
    // end.
    chestTierInfos.at(i++)->Init(tier);
    oldPrice += ChestDefinition(tier).price;
  }
  discountedPrice = OpenAllPrice(oldPrice, DataHolder::definitionChestUnlock);
  oldPriceText->text = fmt::to_string(oldPrice);
  openAllButtonText->text = fmt::to_string(discountedPrice);
}

void FullChestsModal::RaceClick() {
  // Ignored while a chest is being opened or bought, so the race cannot start in the middle of it.
  if (!flow.IsRunning()) Close(true);
}

void FullChestsModal::HomeClick() {
  Close(false);
  MainMenu()->ShowScreen(ScreenName::Home);
}

Task<> FullChestsModal::OpenSingleChest() try {
  const auto turn = flow.TryBegin();
  if (!turn) co_return;
  if (chest->status != CooldownChestStatus::OPENED_CHEST) {
    // The order matters: the unlock is requested only once the gems are known to suffice. A ready
    // chest skips both steps.
    if (!co_await CanAfford(chest->gemsToOpen()) || !co_await chest->UnlockChestWithGems()) co_return;
  }
  // The dialog closes only after the chest has been taken, so a refusal leaves it open for another
  // try.
  if (!co_await chest->TakeChest()) co_return;
  Close(false);
  ShowChestScreen(chest);
} catch (const RequestCanceledException&) {
  LogCanceled("FullChestsModal.OpenSingleChest");
}

Task<> FullChestsModal::OpenAllClick() try {
  const auto turn = flow.TryBegin();
  if (!turn || !co_await CanAfford(discountedPrice)) co_return;

  // Copied before the request, so the bought chests keep their tiers even if the slots change
  // while it runs.
  const std::vector<int> tiers = SlotTiers();
  ShowPurchaseRunning(true);
  const std::optional<ActionBuyData> purchase = co_await ServerApi::BuyOpenAllChests();
  // No answer and a refused purchase end alike: the open button comes back and the dialog stays.
  if (!purchase || !purchase->result) co_return ShowPurchaseRunning(false);

  Log::Info("Hashes: {}", purchase->hash);
  std::vector<ChestRewards> contents = co_await ServerApi::GetInstantChestsContentAsync(purchase->hash);
  // From here on only local values are used, as the dialog is closed before the chests are shown.
  Close(false);
  co_await OpenBoughtChests(tiers, std::move(contents));
} catch (const RequestCanceledException&) {
  LogCanceled("FullChestsModal.OpenAllClick");
}

Task<bool> FullChestsModal::CanAfford(int gems) {
  if (Profile::Gems >= gems) co_return true;
  if (co_await ModalWindow::ShowNoGemsDialog()) {
    Close(false);
    ShowShopAt(HeaderType::Gems);
  }
  // False even after the shop was opened, so that the caller stops its purchase.
  co_return false;
}

void FullChestsModal::ShowPurchaseRunning(bool isRunning) {
  if (!IsAlive()) return;
  openAllButton->SetActive(!isRunning);
  loadingButton->SetActive(isRunning);
}

}  // namespace game
