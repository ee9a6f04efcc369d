/*
 * Runs the founding of a club: the form opens with the fee and a callback, and what the player
 * submits goes on to payment, the server request and a reload of the profile. Payment has to come
 * first, since the request tells the server how it was made. The top panel and the clubs screen
 * are refreshed only after that reload.
 */
#include "game/clubs/form/create_club_tab.h"

#include "engine/scene/describe.h"
#include "game/clubs/club_api.h"
#include "game/clubs/club_data.h"
#include "game/clubs/form/club_form.h"
#include "game/clubs/screen/ui_clubs_screen.h"
#include "game/collection/chests/chest_navigation.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/request_canceled_exception.h"
#include "game/shop/transaction.h"
#include "game/ui/text/localisator.h"

namespace game {
namespace {

constexpr auto ERROR_NAME_DUPLICATE = "duplicate_name";

// The first lounge row holds the price; an empty table gives a fee of 0.
int ClubFee() {
  return DataHolder::definitionClubsLounge.empty() ? 0 : DataHolder::definitionClubsLounge.front().coins;
}

}  // namespace

DESCRIBE(CreateClubTab) {
  FIELDS(form);
}

void CreateClubTab::OnEnable() {
  form->ShowClubCreate(ClubFee(), [this](ClubForm::FormData data) { CreateClub(std::move(data)); });
}

Task<> CreateClubTab::CreateClub(ClubForm::FormData data) try {
  using enum Transaction::PaymentForm;
  const auto turn = founding.TryBegin();
  if (!turn) co_return;
  const auto payment = co_await Transaction::PayWithCoins(ClubFee());
  if (payment == notEnough) ShowShopAt(HeaderType::Coins);
  // Any result but coins or gems ends the attempt, notEnough included once the shop has been
  // opened, so no request goes out without a payment.
  if (payment != coins && payment != gems) co_return;

  const ClubResultData answer = co_await ServerApi::CreateClubAsync(
      data.name, data.description, data.logoId, data.type, data.activityNum, data.countryCode,
      payment == gems ? "MoneyForGem" : "");
  if (answer.result) {
    // This form stays until the clubs screen has read the new membership.
    founding.Done();
    co_await ClubData::FlushCache(true, false, false);
  }
  // After a refusal this gives back the fee, which has already left the mirror.
  co_await Profile::LoadOnlineProfileDataAsync();
  // The tab may have been destroyed during the awaits above, and form belongs to it.
  if (!IsAlive()) co_return;
  MainMenu()->RefreshTopPanelData();
  if (answer.result) UIClubsScreen::OnClubsUIRefresh.Raise();
  if (answer.error == ERROR_NAME_DUPLICATE && IsActiveAndEnabled()) form->ShowNameError(Translate("Error1"));
} catch (const RequestCanceledException&) {
  LogCanceled("CreateClubTab.CreateClub");
}

}  // namespace game
