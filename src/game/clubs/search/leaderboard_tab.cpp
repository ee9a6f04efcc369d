/*
 * Loads the top clubs in the chosen order, builds a row for each and then fills a panel for the
 * player's own club. Enabling the tab and picking a filter both go through OrderListBy, which lets
 * one load run at a time through `loading`. The order in `currentOrderKey` survives, so enabling
 * the tab again loads the order that was last begun.
 */
#include "game/clubs/search/leaderboard_tab.h"

#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text.h"
#include "game/clubs/club_api.h"
#include "game/clubs/club_data.h"
#include "game/clubs/screen/ui_clubs_screen.h"
#include "game/clubs/search/club_item.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game {
namespace {

struct Order {
  const char* labelKey;
  const char* serverKey;

  std::string Label() const { return Translate(labelKey, UIClubsScreen::WEEK_ACTIVITY); }
};

/// By `SortingKey`.
constexpr std::array ORDERS{Order{"MemberCount", "num_players"}, Order{"DonatedCards", "donated_cards"},
                            Order{"Activity", "activity"}};

}  // namespace

DESCRIBE(LeaderboardTab) {
  FIELDS(currentFilterTxt, clubInfoPosition, clubInfoActivity, clubInfoCards, clubInfoCardsAmount,
         filterLabels, filterDropdown, viewport, content, clubInfoPanel, clubItemTemplate);
  HANDLERS(OnFilterItemClicked, ToggleFilterDropdown, HideFilterDropdown);
}

void LeaderboardTab::OnEnable() {
  // There must be a label for each order, since `at` throws on a missing one.
  for (size_t key = 0; key < ORDERS.size(); ++key)
    ShowTranslated(*filterLabels.at(key), [order = ORDERS[key]] { return order.Label(); });
  HideFilterDropdown();
  ShowFirstList();
}

Task<> LeaderboardTab::ShowFirstList() try {
  co_await OrderListBy(currentOrderKey);
} catch (const RequestCanceledException&) {
  LogCanceled("LeaderboardTab.OnEnable");
}

Task<> LeaderboardTab::OnFilterItemClicked(SortingKey key) try {
  HideFilterDropdown();
  co_await OrderListBy(key);
} catch (const RequestCanceledException&) {
  LogCanceled("LeaderboardTab.OnFilterItemClicked");
}

// An open dropdown can always be closed, but a closed one does not open while a list loads.
void LeaderboardTab::ToggleFilterDropdown() {
  filterDropdown->SetActive(!filterDropdown->IsActive() && !loading.IsRunning());
}

// A cancelled request is not caught here but passes to the caller, which logs it.
Task<> LeaderboardTab::OrderListBy(SortingKey key) {
  const auto turn = loading.TryBegin();
  // A request made during a load is dropped. The key is stored only after this test, so a dropped
  // choice does not change the order in use.
  if (!turn) co_return;
  currentOrderKey = key;
  const Order& order = ORDERS.at(static_cast<size_t>(key));
  content->DestroyChildren();
  clubInfoPanel->SetActive(false);
  ShowTranslated(*currentFilterTxt,
                 [order] { return fmt::format("{} - {}", Translate("TopClubs"), order.Label()); });

  const ClubsInfoData answer =
      co_await ShowLoading(ServerApi::OrderClubsByAsync(order.serverKey), viewport, CLEAR);
  // An answer without the player's club gives 0, which highlights no row of a real club and skips
  // the panel below.
  const int ownClubId = answer.my_club.empty() ? 0 : co_await ClubData::GetClubId();
  if (!IsAlive()) co_return;
  for (int place = 0; const ClubInfoData& club : answer.list_clubs) {
    const auto row = Instantiate<ClubItem>(clubItemTemplate, content);
    row->SetClubData(place++, ownClubId, club);
    // The members and the points are on every row already.
    if (key == SortingKey::CARDS) row->ShowCardsGiven();
  }
  // `turn` is still held here, so another order cannot start until the panel is done as well.
  if (ownClubId > 0) co_await ShowOwnClub(ownClubId, answer.my_club.front().position, key);
}

// The position comes from the ranking's answer and is shown as it is, while the other figures come
// from the club's own record. If that record cannot be read, the panel stays hidden, as
// OrderListBy left it.
Task<> LeaderboardTab::ShowOwnClub(int clubId, int position, SortingKey key) {
  co_await EndOfFrame();
  const std::optional<ClubInfoData> read = co_await ClubData::GetClubById(clubId);
  if (!IsAlive() || !read) co_return;
  const ClubInfoData& club = *read;
  clubInfoPanel->SetActive(true);
  clubInfoPosition->text = fmt::format("{}. {}", position, RichText::Literal(club.name));
  // This text serves both the member count and the points; cards have a part of their own.
  clubInfoActivity->Owner().SetActive(key != SortingKey::CARDS);
  clubInfoCards->SetActive(key == SortingKey::CARDS);
  switch (key) {
    case SortingKey::MEMBERS:
      clubInfoActivity->text = fmt::format("{}/{}{}", club.num_players, club.max_players, TmpIcons::club);
      break;
    case SortingKey::CARDS:
      clubInfoCardsAmount->text =
          NumberFormatter::SeparateThousands(club.donated_cards_last_7days.value_or(0));
      break;
    case SortingKey::ACTIVITY:
      clubInfoActivity->text =
          NumberFormatter::SeparateThousands(club.activity_last_7days.value_or(0)) + TmpIcons::star;
      break;
  }
}

}  // namespace game
