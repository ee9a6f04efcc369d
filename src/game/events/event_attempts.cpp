/*
 * Buys and spends event attempts, keeping the local counts in step with the server. BuyAttempts
 * works on the detail it is given, the other functions on the race in DataHolder::currentEvent,
 * which must be set before they are called.
 */
#include "game/events/event_attempts.h"

#include "game/ads/processors/event_buy_in_ad_processor.h"
#include "game/collection/chests/chest_navigation.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/events/event_api.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/shop/transaction.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/text/localisator.h"

namespace game {

using DataHolder::currentEvent;
using Transaction::PaymentForm;

Task<bool> BuyAttempts(EventData event, std::shared_ptr<EventDetail> detail) {
  const int price = event.definition.new_attempt_fee;
  const PaymentForm payment = co_await Transaction::PayWithGemsOrAd(
      price, std::make_shared<EventBuyInAdProcessor>(event.id_event), Translate("AnotherAttempt"),
      Translate("NoAttempts"), detail->video_attempt > 0);

  if (payment == PaymentForm::watchAd) {
    // An ad lowers the count of ads left and sends no purchase from here.
    --detail->video_attempt;
  } else if (payment == PaymentForm::gems) {
    // The server has to accept first; after a refusal neither the gems nor the attempts change.
    if (!co_await ServerApi::BuyEventAttempt(event.id_event)) co_return false;
    Profile::Gems -= price;
    MainMenu()->RefreshTopPanelData();
  } else {
    if (payment != PaymentForm::notEnough) co_return false;
    if (co_await ModalWindow::ShowNoGemsDialog()) ShowShopAt(HeaderType::Gems);
    co_return false;
  }
  ++detail->player_attempt;
  co_return true;
}

Task<bool> SpendEventAttempt() {
  if (!co_await ServerApi::PlayEvent(currentEvent)) co_return false;
  // Training lowers only this copy, so the ranked attempts in the shared detail stay as they were.
  --currentEvent.attemps;
  // After a race that is given up, the list is shown without being fetched again.
  if (IsRankedEventRace()) currentEvent.detailData->player_attempt = currentEvent.attemps;
  co_return true;
}

bool IsRankedEventRace() {
  return GameManager::Instance()->gameMode == GameMode::Event && currentEvent.raceType == EventRaceType::real;
}

bool AreAttemptsUsedUp() {
  // The end second itself still counts as open: with an end at 1000, the race closes at 1001.
  return IsRankedEventRace() &&
         (currentEvent.attemps <= 0 || currentEvent.timeToEnd < WallClock::UnixSeconds());
}

}  // namespace game
