/*
 * Runs the dialog in which the player pays to join an event. ShowJoinWindow fills it in and then
 * waits frame by frame until actionPerformed is set, the event's time runs out or the component is
 * gone. JoinEvent compares the fee with the local balance, asks the server, and after a success
 * takes the fee off that balance and sets actionPerformed. The server's answer stays in joinEvent,
 * which ShowJoinWindow returns.
 */
#include "game/events/list/event_highlight.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/core/profile/profile.h"
#include "game/events/event_api.h"
#include "game/events/views/event_reward_row.h"
#include "game/events/views/event_summary.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game {
namespace {

std::string FeeText(const DefinitionEvents& event) {
  switch (event.currency) {
    case PaymentType::free:
      // In the player's language, as the event's row says it.
      return "<color=#F9E88C>" + Translate("EventFree") + "</color>";
    case PaymentType::money:
      return TmpIcons::coin + NumberFormatter::SeparateThousands(event.entry_fee);
    case PaymentType::gems:
      return TmpIcons::gem + NumberFormatter::SeparateThousands(event.entry_fee);
    default:
      return "";
  }
}

}  // namespace

DESCRIBE(EventHighlight) {
  FIELDS(summary, entryFee, rewardRowPrefab, rewardRowHolder, animator);
  HANDLERS(JoinEvent, ExitModal);
}

Task<bool> EventHighlight::ShowJoinWindow(EventData data) {
  eventData = std::move(data);
  summary->Show(eventData);
  ShowTranslated(*entryFee, [definition = eventData.definition] { return FeeText(definition); });
  EventRewardRow::ShowTable(rewardRowPrefab, *rewardRowHolder, eventData.type_event, std::nullopt,
                            /*isCompledtedEvent=*/true);

  while (IsAlive() && !actionPerformed && eventData.SecondsLeft() > 0) co_await NextFrame();
  // Set here too for the case that time ran out, so that a later press ends at JoinEvent's first
  // check. A join already past that check goes on, and the loop below waits for its answer.
  actionPerformed = true;
  if (IsAlive()) animator->SetTrigger("Close");
  while (joining.IsRunning()) co_await NextFrame();
  co_return joinEvent;
}

Task<> EventHighlight::JoinEvent() {
  const auto turn = joining.TryBegin();
  if (!turn || actionPerformed) co_return;
  const int fee = eventData.definition.entry_fee;
  // Points at the profile's own number, so the fee comes off the value as it stands after the
  // waits, not off one read before them.
  int* const balance = Balance();
  // A balance equal to the fee is enough: with a fee of 100, the offer appears at 99 and not at
  // 100.
  if (balance && *balance < fee) {
    if (co_await OfferShop() || !IsAlive()) co_return;
  } else if (!balance && eventData.definition.currency != PaymentType::free) {
    Log::Error("Unkown payment type for Event id: {}", eventData.id_event);
  }

  joinEvent = co_await ShowLoading(ServerApi::JoinEvent(eventData.id_event), Ref<Object>(Owner()));
  // actionPerformed is left as it was, so a dialog that is still open stays open for another try.
  if (!joinEvent) co_return;
  if (balance) *balance -= fee;
  MainMenu()->RefreshTopPanelData();
  actionPerformed = true;
}

int* EventHighlight::Balance() const {
  const PaymentType currency = eventData.definition.currency;
  return currency == PaymentType::money  ? &Profile::Money
         : currency == PaymentType::gems ? &Profile::Gems
                                         : nullptr;
}

Task<bool> EventHighlight::OfferShop() {
  const Task<bool> question = eventData.definition.currency == PaymentType::money
                                  ? ModalWindow::ShowNoCoinsDialog()
                                  : ModalWindow::ShowNoGemsDialog();
  if (!co_await question) co_return false;
  MainMenu()->ShowScreen(ScreenName::Shop);
  // Destroying the dialog ends the loop in ShowJoinWindow through IsAlive, while joinEvent is
  // still false.
  if (IsAlive()) DestroyObject();
  co_return true;
}

}  // namespace game
