/*
 * Settles how a price is paid, and reports the choice as a PaymentForm. The coin functions first
 * try to take the full price in coins, and only then open a dialog that offers gems for the
 * shortfall. PayWithGemsOrAd asks straight away and leaves the balance alone, so its caller has to
 * deduct the gems.
 */
#include "game/shop/transaction.h"

#include "game/ads/modal_ad_window.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game::Transaction {
namespace {

using Answer = ModalWindow::BUTTON_CLICKED;

// Changes the balance only when it covers the whole price; an exact match passes and leaves 0.
bool TrySpend(int& balance, int price) {
  if (balance < price) return false;
  balance -= price;
  return true;
}

ModalContent GemOffer(std::string body, std::string header, int gems) {
  return {.bodyText = std::move(body),
          .headerText = std::move(header),
          .firstButtonText = TmpIcons::gem + NumberFormatter::SeparateThousands(gems)};
}

ModalContent LowOnCoinsOffer(int gems) {
  return GemOffer(Translate("BuyMoreCoins"), Translate("LowOnCoins"), gems);
}

Task<Answer> ShowWithAd(std::shared_ptr<IAdProcessor> adProcessor, ModalContent offer, bool activeAdButton) {
  offer.secondButtonText = Translate("Watch");
  return ModalAdWindow::ShowAdOrGems(std::move(adProcessor), std::move(offer), activeAdButton);
}

Task<PaymentForm> SpendGemsOrOfferShop(int gems) {
  if (TrySpend(Profile::Gems, gems)) co_return PaymentForm::gems;
  co_return co_await ModalWindow::ShowNoGemsDialog() ? PaymentForm::notEnough : PaymentForm::cancel;
}

}  // namespace

// Picks the last row whose threshold does not exceed the shortfall, which relies on rows sorted by
// rising `pay_off_money`. With thresholds 0 and 1000 at 10 and 20 coins per gem, a shortfall of
// 1210 uses 20 and gives 60, rounded down. Before a row applies, the rate is 1; the lower bound on
// a row's rate prevents division by zero.
int GemsForCoins(int price) {
  const int shortfall = price - Profile::Money;
  int coinsPerGem = 1;
  for (const DefinitionCoinsForGem& row : DataHolder::definitionCoinsForGems) {
    if (row.pay_off_money > shortfall) break;
    coinsPerGem = std::max(row.price_per_gem, 1);
  }
  return std::max(shortfall / coinsPerGem, 1);
}

Task<PaymentForm> PayWithCoins(int price) {
  if (TrySpend(Profile::Money, price)) co_return PaymentForm::coins;
  const int gems = GemsForCoins(price);
  if (!co_await ModalWindow::ShowYesNo(LowOnCoinsOffer(gems))) co_return PaymentForm::cancel;
  co_return co_await SpendGemsOrOfferShop(gems);
}

Task<PaymentForm> PayWithCoinsOrAd(int price, std::shared_ptr<IAdProcessor> adProcessor) {
  if (TrySpend(Profile::Money, price)) co_return PaymentForm::coins;
  const int gems = GemsForCoins(price);
  const Answer answer = co_await ShowWithAd(adProcessor, LowOnCoinsOffer(gems), /*activeAdButton=*/true);
  if (answer == Answer::firstButton) co_return co_await SpendGemsOrOfferShop(gems);
  // Closing the dialog without choosing either button counts as a cancel.
  co_return answer == Answer::secondButton ? PaymentForm::watchAd : PaymentForm::cancel;
}

Task<PaymentForm> PayWithGemsOrAd(int price, std::shared_ptr<IAdProcessor> adProcessor, std::string body,
                                  std::string header, bool activeAdbutton) {
  const Answer answer = co_await ShowWithAd(adProcessor, GemOffer(body, header, price), activeAdbutton);
  // The balance is compared after the answer, so gems that arrive while the dialog is open count.
  // No shop dialog follows a shortfall here; the caller handles `notEnough`.
  if (answer == Answer::firstButton)
    co_return Profile::Gems >= price ? PaymentForm::gems : PaymentForm::notEnough;
  co_return answer == Answer::secondButton ? PaymentForm::watchAd : PaymentForm::cancel;
}

}  // namespace game::Transaction
