/*
 * Opens a sheet with a club's details over the clubs screen and leaves most of the display to its
 * info tab. ShowClub serves both the first fill and each refill: RefreshClubData, called back by
 * the tab, reloads the club by the stored id and goes through it again.
 */
#include "game/clubs/info/club_info_modal.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text.h"
#include "game/clubs/club_data.h"
#include "game/clubs/info/club_info_tab.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/request_canceled_exception.h"
#include "game/ui/loading/loading_task_extensions.h"

namespace game {
namespace {

constexpr float SHORTEST_SWIPE = 50;

}  // namespace

DESCRIBE(ClubInfoModal) {
  FIELDS(clubName, clubInfoTab, animator);
  HANDLERS(Close);
}

void ClubInfoModal::Show(int playersClubId, const ClubInfoData& clubData) {
  Instantiate<ClubInfoModal>("Clubs/Prefabs/ClubInfoModal", MainMenu()->GetScreen(ScreenName::Clubs))
      ->ShowClub(playersClubId, clubData);
}

void ClubInfoModal::OnEndDrag(const PointerEvent& event) {
  // A downward drag has a negative y. A travel of (30, -80) gives 80 and closes; (-90, -80) goes
  // further sideways than down and doesn't.
  const float down = -event.Travel().y;
  if (down > SHORTEST_SWIPE && std::abs(event.Travel().x) < down) Close();
}

void ClubInfoModal::ShowClub(int playersClubId, const ClubInfoData& clubData) {
  clubId = clubData.id_club;
  clubName->text = RichText::Literal(clubData.name);
  // The callbacks test this Ref first, as the tab may call them after the modal is gone.
  const Ref<ClubInfoModal> modal = this;
  const auto refresh = [modal] {
    if (modal) modal->RefreshClubData();
  };
  const auto close = [modal] {
    if (modal) modal->Close();
  };
  clubInfoTab->SetInfoData(playersClubId, clubData, refresh, close);
}

Task<> ClubInfoModal::RefreshClubData() try {
  Task<int> ownClubId = ClubData::GetClubId();
  Task<std::optional<ClubInfoData>> club = ClubData::GetClubById(clubId);
  // Both reads share one loading sign; the awaits below only pick up their results.
  co_await ShowLoading(WhenAll(std::vector<Task<>>{ownClubId, club}), &Owner());
  // A club that could not be loaded again keeps what the modal showed.
  const std::optional<ClubInfoData> read = co_await club;
  if (IsAlive() && read) ShowClub(co_await ownClubId, *read);
} catch (const RequestCanceledException&) {
  LogCanceled("ClubInfoModal.RefreshClubData");
}

void ClubInfoModal::Close() {
  // This only starts the animation; the object is destroyed in OnDisable.
  animator->SetTrigger("Hide");
}

}  // namespace game
